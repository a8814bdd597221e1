#pragma once

// What the library for a real drone exports besides the functions of every drone link.

#include "nvvideo/nvvideo.h"

namespace nvvideo {

// Told why a source is down, each reason once in an outage, on a thread of the library. The text never
// repeats an address, which may hold a password.
using ProblemCallback = void (*)(const char* text);

// What keeps the telemetry from the game, as a pilot can mend it.
enum class Trouble : int {
    None,              // it flows, or has not been asked for
    Silent,            // the line is open, but nothing comes
    NoPackets,         // bytes come, but none is a packet: a wrong rate or a wrong port
    NoSuchDevice,      // no serial device has that name
    NotAllowed,        // this user may not open the serial device
    NotSerial,         // the device is not a serial port
    Busy,              // another program holds the serial device
    Unplugged,         // the serial device went away while open
    Refused,           // nothing listens at the drone's port
    Unreachable,       // no route to the drone
    NoAnswer,          // the drone does not answer
    UnknownName,       // the drone's name does not resolve
    NameServerSilent,  // the name server does not answer
    Closed,            // the drone closed the connection
    Other,             // the log tells
};

}  // namespace nvvideo

// Call before the stream is opened. Returns null, or one line on what is wrong with an address.
//   video      rtsp://[USER:PASSWORD@]HOST[:PORT]/PATH, udp://[HOST]:PORT or a file
//   telemetry  tcp://HOST:PORT or /PATH/OF/DEVICE[:BAUD]
NVVIDEO_API const char* streamSetSources(const char* video, const char* telemetry,
                                         nvvideo::ProblemCallback onProblem);

// Why the telemetry does not reach the game just now: a Trouble.
NVVIDEO_API int streamTelemetryTrouble();
