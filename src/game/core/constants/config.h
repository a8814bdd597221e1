#pragma once

#include <string>

namespace game {

// The constants of the build: its version, the size the UI is designed for, addresses and file paths.
struct Config {
    static constexpr auto bundleVersion = "1.0.4";
    static constexpr int bundleVersionCode = 11;
    static constexpr auto configDataVersionUrl = "";

    static constexpr float pcUIWidth = 1920;
    static constexpr float pcUIHeight = 1080;
    static constexpr float mobileUIWidth = 1136;
    static constexpr float mobileUIHeight = 640;
    static constexpr float designedWidth = mobileUIWidth;
    static constexpr float designedHeight = mobileUIHeight;

    static constexpr auto iRemoteIp = "192.168.43.2";  // the first client of a phone's hotspot
    static constexpr int iRemotePort = 2001;
    static constexpr int broadcastPort = 10001;
    static constexpr int udpConnectPort = 10002;
    static constexpr int tcpServerPort = 10003;
    static constexpr int maxTcpClientCount = 4;

    static constexpr auto bbsInterfaceDomainName = "https://api.forum.norvane.example";
    static constexpr auto bbsDomainName = "https://forum.norvane.example/follow";
    static constexpr auto bbsName = "https://forum.norvane.example";

    static constexpr auto recordSavedPath = "Record/record.bin";
    // These two lie in the player's data folder, which is known only at run time.
    static std::string bbsAuthSavedPath();
    static std::string recordCaptureSavedPath();
};

}  // namespace game
