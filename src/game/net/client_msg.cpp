/*
 * Wraps a message id and an encoded record in a CmdMsg for TCP; an empty record leaves the data
 * field unset.
 */
#include "game/net/client_msg.h"

#include "game/core/helpers/proto_helper.h"
#include "game/net/cmd.pb.h"
#include "game/net/net_manager.h"

namespace game {

void ClientMsg::RpcToServer(int msgId, ByteView data) {
    CmdMsg envelope;
    envelope.set_msgid(msgId);
    if (!data.empty()) envelope.set_data(std::string(AsText(data)));
    NetManager::RequestTcp(ProtoHelper::Serialize(envelope));
}

}  // namespace game
