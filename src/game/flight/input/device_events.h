#pragma once

#include <any>
#include <functional>

// The numbers by which controllers and receivers name what has happened to them.
namespace game {

// TLDW, TRDW and MLDW are the positions of the top left, top right and middle dial wheels.
struct HardwareEventType {
    enum : int {
        CTRLOR_BTN_PHOTO = 1,
        CTRLOR_BTN_VIDEO = 2,
        CTRLOR_BTN_LANDINGGEAR = 3,
        CTRLOR_BTN_STOP = 4,
        CTRLOR_TLDW_LANDING = 5,
        CTRLOR_TLDW_TAKEOFF = 6,
        CTRLOR_TLDW_MANUAL = 7,
        CTRLOR_TLDW_GPS = 8,
        CTRLOR_TRDW_BEGINNER = 9,
        CTRLOR_TRDW_COMMON = 10,
        CTRLOR_TRDW_AUX2 = 11,
        CTRLOR_TRDW_AUX3 = 12,
        CTRLOR_MLDW_FOLLOWME = 13,
        CTRLOR_MLDW_CIRCLEFLIGHT = 14,
        CTRLOR_MLDW_IOC = 15,
        CTRLOR_MLDW_AUX4 = 16,
        CTRLOR_BTN_AUX5 = 17,
        CTRLOR_BTN_AUX6 = 18,
        HDEVT_58FQ_REQ = 100,
        HDEVT_58_LOWPOWER = 101,
    };
};

// --- The Q36 hand controller

enum class Q36EventType {
    LeftDialWheel,
    RightDialWheel,
    MiddleDialWheel,
    VideoButton,
    PhotoButton,
    LandingGearButton,
    StopButton,
    Aux5Button,
    Aux6Button,
};

enum class Q36LeftWheelType { Unknown = -1, Landing, TakeOff, Manual, GPS, ButtonDown };
enum class Q36RightWheelType { Unknown = -1, Beginner, Common, AUX2, AUX3, ButtonDown };
enum class Q36MiddleWheelType { Unknown = -1, FollowMe, CircleFlight, IOC, AUX4, ButtonDown };

struct Q36ControllerEventArgs {
    int eventType = 0;  // a Q36EventType
    int value = 0;      // for a wheel, its position
};

using Q36ControllerEventHandler =
    std::function<void(const std::any& sender, const Q36ControllerEventArgs& args)>;

// --- Desktop transmitters: the button ids of their switches

enum class PCRemoteBtnEventId {
    TRAX4_GEAR = 1000,
    TRAX4_MIX_TRAX8_GEAR = 1001,
    TRAX4_FMD_TRAX8_MIX = 1002,
    TRAX8_RUDD = 1003,
};

}  // namespace game
