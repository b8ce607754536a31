#pragma once

#include <string>

namespace pomo {

class Host;

/// The host must outlive the runtime. While there is none, every call below does nothing.
void attachHost(Host& host);
Host* attachedHost();

void jni_PlayVideo();
void jni_OpenUrl(const std::string& url);
void jni_runMessage();
void jni_clearMessage();
void jni_LoginGoogle();
void jni_LogoutGoogle();
void jni_LoginFacebook();
void jni_LogoutFacebook();
void jni_setIAB(const std::string& publicKey);
void jni_purchaseProduct(const std::string& productId);
void jni_showAd();
void jni_checkInstallQuillnote();

} // namespace pomo
