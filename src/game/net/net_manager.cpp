#include "game/net/net_manager.h"

#include "game/core/helpers/logger.h"
#include "game/core/ui/ui_manager.h"
#include "game/data/texts/language_data.h"
#include "game/net/net_handler.h"

namespace game {

void NetManager::OnStart() {
    gameNetHandler = std::make_shared<NetHandler>();
    gameSocket = std::make_unique<ClientSocket>(gameNetHandler, std::chrono::seconds(timeoutSeconds));
    BecomeReady();
}

void NetManager::OnFrame() {
    gameNetHandler->ProcessMsg();
}

void NetManager::Close() {
    if (gameSocket) gameSocket->Close();
}

bool NetManager::IsConnected() {
    return IsInited() && instance->gameSocket->IsConnected();
}

void NetManager::StartConnect(const std::string& ip, int port) {
    if (IsInited() && !IsConnected()) instance->DoConnectServer(ip, port);
}

void NetManager::DoConnectServer(const std::string& ip, int port) {
    gameSocket->StartConnect(ip, port);
}

void NetManager::ShowTimeOutTip() {
    const std::string content = LanguageDataMgr::GetLanguageTxt(LanguageId::CONNECT_VIDEO_SRC_TIMEOUT);
    const std::string confirm = LanguageDataMgr::GetLanguageTxt(LanguageId::CONNECT_VIDEO_SRC_RECONNECT);
    UIManager::MessageBoxShow({content, confirm, ""}, engine::Bind(this, &NetManager::Reconnect));
}

void NetManager::Reconnect(const std::any& /*args*/) {
    if (gameSocket) gameSocket->DoReconnect();
}

bool NetManager::RequestTcp(ByteView data) {
    if (data.empty()) {
        Logger::LogError("NetManager sendata data is null or empty!");
        return false;
    }
    if (!IsConnected()) return false;
    instance->gameSocket->SendData(data);
    return true;
}

void NetManager::AddTcpHandler(int cmdId, MessageHandleFunc handler) {
    if (!IsConnected()) {
        return Logger::LogError("NetManager AddTcpHandler instance is not inited or is not connected!");
    }
    instance->gameNetHandler->AddMsgHandler(cmdId, std::move(handler));
}

void NetManager::RemoveTcpHandler(int cmdId) {
    if (!IsConnected()) {
        return Logger::LogError("NetManager RemoveTcpHandler instance is not inited or is not connected!");
    }
    instance->gameNetHandler->RemoveHandler(cmdId);
}

bool NetManager::CanRequestHttp() {
    if (!IsInited()) Logger::LogError("HttpRequest NetManager is not inited!");
    return IsInited();
}

void NetManager::HttpRequest(const std::string& url, WWWCallBack callback) {
    HttpRequest(url, std::nullopt, std::move(callback));
}

void NetManager::HttpRequest(const std::string& url, const OptionalForm& form, WWWCallBack callback) {
    if (CanRequestHttp()) instance->SendHttpRequest(url, form, std::move(callback));
}

void NetManager::HttpRequest(const std::string& url, const OptionalForm& form,
                             const engine::WebHeaders& headers, WWWCallBack callback) {
    if (CanRequestHttp()) instance->SendHttpRequest(url, form, headers, std::move(callback));
}

void NetManager::SendHttpRequest(const std::string& url, const OptionalForm& form, WWWCallBack callback) {
    StartRoutine(DoHttpRequestWithOutHeaders(url, form, std::move(callback)));
}

void NetManager::SendHttpRequest(const std::string& url, const OptionalForm& form,
                                 const engine::WebHeaders& headers, WWWCallBack callback) {
    StartRoutine(DoHttpRequestWithHeaders(url, form, headers, std::move(callback)));
}

engine::Routine NetManager::DoHttpRequestWithHeaders(std::string url, OptionalForm form,
                                                     engine::WebHeaders headers, WWWCallBack callback) {
    if (url.empty()) {
        Logger::Log("HttpRequest url should not be null!");
        co_return;
    }
    const auto body = form ? std::optional(form->Data()) : std::nullopt;
    const auto request = std::make_shared<engine::WebRequest>(std::move(url), body, std::move(headers));
    co_await engine::Finished(request);

    if (!request->Error().empty()) {
        Logger::LogError("DoHttpRequest error = " + request->Error());
    } else if (callback) {
        engine::Guard([&] { callback(*request); });
    }
}

engine::Routine NetManager::DoHttpRequestWithOutHeaders(std::string url, OptionalForm form,
                                                        WWWCallBack callback) {
    engine::WebHeaders ownHeaders = form ? form->Headers() : engine::WebHeaders();
    return DoHttpRequestWithHeaders(std::move(url), std::move(form), std::move(ownHeaders),
                                    std::move(callback));
}

}  // namespace game
