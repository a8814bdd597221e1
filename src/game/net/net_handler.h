#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>

#include "game/net/net_types.h"

namespace game {

// Holds the commands that have been received until the main thread hands each to the handler of its id.
// Any thread may use the queue; the rest is for the main thread.
class NetHandler {
public:
    // Replaces the handler that the id had.
    void AddMsgHandler(int cmdId, MessageHandleFunc handleFunc);
    void RemoveHandler(int cmdId) { msgHandlerTab.erase(cmdId); }
    void ClearMsgHandlerTab() { msgHandlerTab.clear(); }

    void EnqueueMessage(CmdMsg cmdMsg);

    // The oldest command; null when there is none.
    std::shared_ptr<const CmdMsg> DeququeMessage();

    void ProcessMsg();
    void DispatchMsg(const CmdMsg* cmdMsg);

private:
    std::map<int, MessageHandleFunc> msgHandlerTab;

    std::mutex queueMutex;
    std::deque<std::shared_ptr<const CmdMsg>> msgQueue;
};

}  // namespace game
