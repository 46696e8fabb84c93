#pragma once

#include <map>
#include <string>

namespace Platform::Analytics {

// The install-attribution SDK as the game calls it, all from the main thread.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void SetDevKey(const std::string& key) = 0;
    virtual void SetIsDebug(bool debug) = 0;
    virtual void SetAppId(const std::string& appId) = 0;
    // `callbackReceiver` names the object that would hear the SDK's answers;
    // the game listens to none.
    virtual void Init(const std::string& key, const std::string& callbackReceiver) = 0;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

} // namespace Platform::Analytics
