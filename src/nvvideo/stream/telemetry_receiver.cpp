/*
 * Opens the telemetry's line, over TCP or serial, passes its bytes on and keeps track of why the
 * link is down. ReceiveTelemetry runs this as a connection of Feed::KeepConnected: Open, then
 * Opened, then Listen until a stop or an error. System and lookup errors become a Trouble in the
 * feed and a Failure whose words are reported. The link counts as up after a good packet, not
 * merely after the line has opened.
 */
#include "nvvideo/stream/telemetry_receiver.h"

#include <array>
#include <map>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "nvvideo/stream/descriptor.h"
#include "nvvideo/stream/name_lookup.h"
#include "nvvideo/stream/packet_watch.h"

namespace nvvideo {
namespace {

constexpr std::chrono::milliseconds glance{50};  // the longest wait before looking for a request to stop

// A drone that has lost its power sends no word that the connection is gone, and one that has started again
// knows nothing of it: the game only listens, so it asks the system to probe a silent connection.
constexpr int probeAfterSeconds = 2;
constexpr int probeEverySeconds = 1;
// A silent peer is given up after about 2 + 3 x 1 = 5 seconds, and the read then fails.
constexpr int unansweredProbes = 3;

// A failure, in words that say what to do about it.
class Failure : public std::runtime_error {
public:
    Failure(Trouble trouble, const std::string& words) : std::runtime_error(words), trouble(trouble) {}

    Trouble trouble;
};

std::string Words(Trouble trouble) {
    static const std::map<Trouble, std::string> words = {
        {Trouble::Silent, "nothing has come for two seconds: check that the drone is on"},
        {Trouble::NoPackets, "bytes arrive but none is a packet: check the rate and the port"},
        {Trouble::NoSuchDevice, "there is no such serial device: check the cable and the device's name"},
        {Trouble::NotAllowed,
         "this user may not open the serial device: join the group dialout (sudo usermod -aG dialout "
         "$USER) and log in again"},
        {Trouble::NotSerial, "that device is not a serial port: check the device's name"},
        {Trouble::Busy, "another program is using the serial device: close it"},
        {Trouble::Unplugged, "the serial device has gone: check the cable"},
        {Trouble::Refused, "the drone refused the connection: check the port"},
        {Trouble::Unreachable, "the drone cannot be reached: join the drone's network"},
        {Trouble::NoAnswer, "the drone does not answer: check that it is on and that you are on its network"},
        {Trouble::UnknownName, "the drone's name is unknown: check the address"},
        {Trouble::NameServerSilent,
         "the name server does not answer: check the network, or give the drone's address in numbers"},
        {Trouble::Closed, "the drone closed the connection"},
    };
    const auto found = words.find(trouble);
    // None and Other have no entry; for Other, Explain uses the system's own message.
    return found == words.end() ? "" : found->second;
}

Trouble SerialTrouble(int error) {
    switch (error) {
        case ENOENT:
        case ENODEV:
        case ENXIO:
        case ENOTDIR:
            return Trouble::NoSuchDevice;
        case EACCES:
        case EPERM:
            return Trouble::NotAllowed;
        case ENOTTY:
            return Trouble::NotSerial;
        case EBUSY:
            return Trouble::Busy;
        // Listen also throws EIO itself when a serial line reads as ended.
        case EIO:
            return Trouble::Unplugged;
        default:
            return Trouble::Other;
    }
}

Trouble NetworkTrouble(int error) {
    switch (error) {
        case ECONNREFUSED:
            return Trouble::Refused;
        case ENETUNREACH:
        case EHOSTUNREACH:
        case ENETDOWN:
        case EHOSTDOWN:
            return Trouble::Unreachable;
        // Connect sets this code itself when its own deadline passes.
        case ETIMEDOUT:
            return Trouble::NoAnswer;
        case ECONNRESET:
        case EPIPE:
            return Trouble::Closed;
        default:
            return Trouble::Other;
    }
}

Trouble LookupTrouble(int error) {
    switch (error) {
        case EAI_NONAME:
#ifdef EAI_NODATA
        case EAI_NODATA:
#endif
            return Trouble::UnknownName;
        case EAI_AGAIN:
            return Trouble::NameServerSilent;
        default:
            return Trouble::Other;
    }
}

// What went wrong with the source, and the words for it.
Failure Explain(const std::system_error& error, bool isSerial) {
    const int code = error.code().value();
    // The category is asked first, because a lookup's codes and errno's are separate sets of
    // numbers.
    const Trouble trouble = error.code().category() == NameLookup::Errors() ? LookupTrouble(code)
                            : isSerial                                      ? SerialTrouble(code)
                                                                            : NetworkTrouble(code);
    return {trouble, trouble == Trouble::Other ? error.code().message() : Words(trouble)};
}

// Connects without blocking, so that a request to stop is noticed within one glance and a mute
// drone costs two seconds instead of the system's much longer limit.
Descriptor Connect(const std::stop_token& stop, const addrinfo& peer) {
    Descriptor line(socket(peer.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    int error = connect(line.Get(), peer.ai_addr, peer.ai_addrlen) == 0 ? 0 : errno;
    const auto deadline = Clock::now() + longestSilence;
    while (error == EINPROGRESS) {
        // The socket becomes writable when the attempt has ended, well or badly. SO_ERROR then
        // tells which: it replaces EINPROGRESS, with 0 for success, and so ends the loop.
        if (line.Await(POLLOUT, glance)) {
            socklen_t size = sizeof error;
            OrThrow(getsockopt(line.Get(), SOL_SOCKET, SO_ERROR, &error, &size));
        } else if (stop.stop_requested() || Clock::now() > deadline) {
            // A stop takes this way out too; KeepConnected does not report it.
            error = ETIMEDOUT;
        }
    }
    if (error != 0) throw std::system_error(error, std::generic_category());
    for (const auto& [level, option, value] : {std::tuple(SOL_SOCKET, SO_KEEPALIVE, 1),
                                               {IPPROTO_TCP, TCP_KEEPIDLE, probeAfterSeconds},
                                               {IPPROTO_TCP, TCP_KEEPINTVL, probeEverySeconds},
                                               {IPPROTO_TCP, TCP_KEEPCNT, unansweredProbes}}) {
        OrThrow(setsockopt(line.Get(), level, option, &value, sizeof value));
    }
    return line;
}

Descriptor Open(const std::stop_token& stop, const TcpAddress& address, NameLookup& lookup) {
    const PeerList peers = lookup.Find(stop, address);
    // Tries the peers in order and has no end condition: it leaves by the first connection or by
    // the last peer's error. A successful lookup gives at least one peer.
    for (const addrinfo* peer = peers.get();; peer = peer->ai_next) {
        try {
            return Connect(stop, *peer);
        } catch (const std::system_error&) {
            if (!peer->ai_next) throw;
        }
    }
}

// Eight bits, no parity, one stop bit, and none of a terminal's editing or echo.
Descriptor Open(const std::stop_token&, const SerialAddress& address, NameLookup&) {
    // O_NOCTTY keeps the device from becoming the program's controlling terminal, and O_NONBLOCK
    // keeps the open from waiting for a carrier.
    Descriptor line(open(address.device.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!isatty(line.Get())) throw std::system_error(ENOTTY, std::generic_category());
    termios settings{};
    OrThrow(tcgetattr(line.Get(), &settings));
    cfmakeraw(&settings);
    // cfmakeraw turns off IXON but not IXOFF, which would have the driver send flow-control bytes
    // to the drone.
    settings.c_iflag &= ~IXOFF;
    // CLOCAL ignores the modem's control lines, which a plain radio adapter may not drive, and
    // CREAD turns the receiver on.
    settings.c_cflag = (settings.c_cflag | CLOCAL | CREAD) & ~(CSTOPB | CRTSCTS);
    OrThrow(cfsetspeed(&settings, address.rate));
    OrThrow(tcsetattr(line.Get(), TCSANOW, &settings));
    return line;
}

// Passes on what comes until the line closes. A silence takes the link down, but not the line: a radio's
// adapter stays open whether or not the drone is on, and a drone may hold its packets back for a while.
void Listen(const std::stop_token& stop, const Descriptor& line, TelemetryFeed& feed, bool isSerial) {
    // New for each connection, so that half a packet from the old line is not joined to bytes from
    // the new one.
    PacketWatch watch;
    std::array<std::uint8_t, 1024> bytes{};
    while (!stop.stop_requested()) {
        // An error or a hang-up also wakes this, and the read then brings it out.
        if (line.Await(POLLIN, glance)) {
            const ssize_t count = read(line.Get(), bytes.data(), bytes.size());
            if (count < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            // Zero bytes after a wake-up mean that the far end has closed or the device has gone.
            if (OrThrow(count) == 0)
                throw std::system_error(isSerial ? EIO : ECONNRESET, std::generic_category());
            const std::span<const std::uint8_t> received(bytes.data(), static_cast<std::size_t>(count));
            // Goes to the outlet directly, not through Feed::Deliver, which would restart the
            // silence and end the outage for bytes that may be noise. Just a good packet does that
            // here.
            feed.outlet.Deliver(received.data(), received.size());
            feed.HeardBytes();
            if (watch.Take(received)) feed.HeardAPacket();
        }
        // Reached on quiet passes too, as Await gives up after a glance. The report is repeated on
        // each pass, but Feed tells it once; isUp comes back with the next good packet.
        if (feed.IsSilent()) {
            feed.isUp = false;
            feed.Report(Words(feed.CurrentTrouble()));
        }
    }
}

}  // namespace

// The order matters: a link that is up has no trouble, an open line is judged by what has come
// over it, and the stored reason counts when there is no line.
Trouble TelemetryFeed::CurrentTrouble() const {
    if (isUp) return Trouble::None;
    if (isOpen) return hasBytesSinceAPacket ? Trouble::NoPackets : Trouble::Silent;
    return openingTrouble;
}

void TelemetryFeed::Opened() {
    hasBytesSinceAPacket = false;
    // Gives the drone the full two seconds from the opening before it counts as silent.
    RestartSilence();
    isOpen = true;
}

// Also used with None, to clear the state before a new worker starts.
void TelemetryFeed::Failed(Trouble trouble) {
    isOpen = false;
    isUp = false;
    openingTrouble = trouble;
}

void TelemetryFeed::HeardAPacket() {
    hasBytesSinceAPacket = false;
    RestartSilence();
    isUp = true;
    // From here the same problem would be told again.
    EndOutage();
}

void ReceiveTelemetry(const std::stop_token& stop, const TelemetryAddress& address, TelemetryFeed& feed) {
    const bool isSerial = std::holds_alternative<SerialAddress>(address);
    // Kept across attempts, so that each can wait on for an answer the last one did not get.
    NameLookup lookup;
    feed.KeepConnected(stop, [&] {
        try {
            // The address's type picks the overload of Open; both take the same arguments so that
            // one call fits either.
            const Descriptor line =
                std::visit([&](const auto& source) { return Open(stop, source, lookup); }, address);
            if (stop.stop_requested()) return;
            feed.Opened();
            Listen(stop, line, feed, isSerial);
        } catch (const std::system_error& error) {
            const Failure failure = Explain(error, isSerial);
            // Set before the throw, so that the trouble can already be read when KeepConnected
            // reports the words. A Failure is no Refusal, so the next attempt follows after the
            // short pause.
            feed.Failed(failure.trouble);
            throw failure;
        } catch (const NameLookup::Slow&) {
            feed.Failed(Trouble::NameServerSilent);
            throw Failure(Trouble::NameServerSilent, Words(Trouble::NameServerSilent));
        }
    });
}

}  // namespace nvvideo
