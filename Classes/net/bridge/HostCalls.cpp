/*
 * Forwards each jni_ request to the one attached Host. They all go through callHost, which looks
 * the host up anew at each call, so callers need no check of their own and a request made too
 * early is dropped, not queued.
 */
#include "net/bridge/HostCalls.h"

#include "engine/core/Singleton.h"
#include "net/bridge/Host.h"

namespace pomo {
namespace {

// Holds a plain pointer without owning it. A second attachHost simply replaces the first host.
struct Attachment {
    Host* host = nullptr;
};

// Takes a pointer to a Host member function, so the null check stands in one place.
template <class Method, class... Args>
void callHost(Method method, const Args&... args)
{
    if (Host* host = attachedHost())
        (host->*method)(args...);
}

} // namespace

void attachHost(Host& host)
{
    engine::Singleton<Attachment>::get().host = &host;
}

Host* attachedHost()
{
    return engine::Singleton<Attachment>::get().host;
}

void jni_PlayVideo()
{
    callHost(&Host::showVideo);
}

void jni_OpenUrl(const std::string& url)
{
    callHost(&Host::openURL, url);
}

void jni_runMessage()
{
    callHost(&Host::runMessage);
}

void jni_clearMessage()
{
    callHost(&Host::clearMessage);
}

void jni_LoginGoogle()
{
    callHost(&Host::googleLogin);
}

void jni_LogoutGoogle()
{
    callHost(&Host::googleLogout);
}

void jni_LoginFacebook()
{
    callHost(&Host::facebookLogin);
}

void jni_LogoutFacebook()
{
    callHost(&Host::facebookLogout);
}

void jni_setIAB(const std::string& publicKey)
{
    callHost(&Host::setIAB, publicKey);
}

void jni_purchaseProduct(const std::string& productId)
{
    callHost(&Host::purchaseProduct, productId);
}

void jni_showAd()
{
    callHost(&Host::showAd);
}

void jni_checkInstallQuillnote()
{
    callHost(&Host::checkInstallQuillnote);
}

} // namespace pomo
