#pragma once

#include <functional>

// The records' fields are in "game/net/cmd.pb.h" and "game/net/rank.pb.h", which only sources include.
namespace com::norvane::game::cmd {
class CmdMsg;
}
namespace com::norvane::game::rank {
class FriendRankRep;
}

namespace game {

using com::norvane::game::cmd::CmdMsg;
using com::norvane::game::rank::FriendRankRep;

using MessageHandleFunc = std::function<void(const CmdMsg&)>;

enum class CsocketState { NONE, CONNECTING, CONNECT_OK, CONNECT_FAIL, CONNECT_CLOSE };

}  // namespace game
