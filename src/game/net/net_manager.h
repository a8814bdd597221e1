#pragma once

#include <any>
#include <optional>

#include "engine/platform/web_request.h"
#include "game/core/app/manager.h"
#include "game/net/client_socket.h"

namespace game {

// The room client: one connection to a room server, whose commands it hands to their handlers each frame,
// and plain HTTP requests. It is ready from its start and connects only when asked to.
class NetManager : public Manager<NetManager> {
public:
    using WWWCallBack = std::function<void(const engine::WebRequest&)>;
    using OptionalForm = std::optional<engine::WebForm>;

    static constexpr int timeoutSeconds = 5;  // a connect attempt fails after this long

    static bool IsConnected();
    static void StartConnect(const std::string& ip, int port);

    // Runs on the main thread after each successful connect.
    static void OnConnected() {}

    // Sends an encoded envelope. False when it is empty or there is no connection.
    static bool RequestTcp(ByteView data);

    // Both need a connection; the handlers then outlast it.
    static void AddTcpHandler(int cmdId, MessageHandleFunc handler);
    static void RemoveTcpHandler(int cmdId);

    // A POST with a form, a GET without. The callback runs in a later frame, and only on success: an error is
    // logged. Given headers take the place of the form's own.
    static void HttpRequest(const std::string& url, WWWCallBack callback);
    static void HttpRequest(const std::string& url, const OptionalForm& form, WWWCallBack callback);
    static void HttpRequest(const std::string& url, const OptionalForm& form,
                            const engine::WebHeaders& headers, WWWCallBack callback);
    void SendHttpRequest(const std::string& url, const OptionalForm& form, WWWCallBack callback);
    void SendHttpRequest(const std::string& url, const OptionalForm& form, const engine::WebHeaders& headers,
                         WWWCallBack callback);

    // Tells the player that connecting timed out, with one button that tries again.
    void ShowTimeOutTip();
    void Reconnect(const std::any& args = {});

    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override { Close(); }
    void OnQuit() override { Close(); }

private:
    static bool CanRequestHttp();
    static engine::Routine DoHttpRequestWithHeaders(std::string url, OptionalForm form,
                                                    engine::WebHeaders headers, WWWCallBack callback);
    static engine::Routine DoHttpRequestWithOutHeaders(std::string url, OptionalForm form,
                                                       WWWCallBack callback);

    void DoConnectServer(const std::string& ip, int port);
    void Close();

    std::shared_ptr<NetHandler> gameNetHandler;
    std::unique_ptr<ClientSocket> gameSocket;
};

}  // namespace game
