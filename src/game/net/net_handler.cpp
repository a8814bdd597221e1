#include "game/net/net_handler.h"

#include <fmt/format.h>

#include "game/core/helpers/logger.h"
#include "game/net/cmd.pb.h"

namespace game {

void NetHandler::AddMsgHandler(int cmdId, MessageHandleFunc handleFunc) {
    msgHandlerTab[cmdId] = std::move(handleFunc);
}

void NetHandler::EnqueueMessage(CmdMsg cmdMsg) {
    const std::lock_guard lock(queueMutex);
    msgQueue.push_back(std::make_shared<const CmdMsg>(std::move(cmdMsg)));
}

std::shared_ptr<const CmdMsg> NetHandler::DeququeMessage() {
    const std::lock_guard lock(queueMutex);
    if (msgQueue.empty()) return nullptr;
    auto oldest = std::move(msgQueue.front());
    msgQueue.pop_front();
    return oldest;
}

void NetHandler::ProcessMsg() {
    while (const auto cmdMsg = DeququeMessage()) DispatchMsg(cmdMsg.get());
}

void NetHandler::DispatchMsg(const CmdMsg* cmdMsg) {
    if (!cmdMsg) return Logger::LogWarning("NetHandler -------> cmdMsg is null!");

    const auto entry = msgHandlerTab.find(cmdMsg->msgid());
    if (entry == msgHandlerTab.end() || !entry->second) {
        return Logger::LogError(
            fmt::format("NetHandler -------> msgHandleFunc is null, cmdId = {}", cmdMsg->msgid()));
    }
    // A copy, because a handler may remove or replace itself.
    engine::Guard([handleFunc = entry->second, cmdMsg] { handleFunc(*cmdMsg); });
}

}  // namespace game
