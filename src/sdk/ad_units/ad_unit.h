// One mediated placement id for one fullscreen format. It starts loads, knows whether it is loaded and what the loaded
// ad is worth, shows it, and turns the service's callbacks into one-shot callbacks for its owner.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "sdk/core/ad_format.h"
#include "services/ad_mediation_service.h"

namespace Nobrin::Advertisement::Max {

// Hidden is never entered: a closed ad leaves its unit Displayed until the next load.
enum class EAdUnitState : int32_t { None, Loading, Loaded, LoadFailed, Showing, Displayed, DisplayFailed, Hidden };
BOOST_DESCRIBE_ENUM(EAdUnitState, None, Loading, Loaded, LoadFailed, Showing, Displayed, DisplayFailed, Hidden)

// Units are made once by their provider and must not move: the callback router holds them by address.
class AdUnit : public Engine::Object {
public:
    using LoadSuccess = std::function<void(const Services::AdInfo*)>;
    using LoadFail = std::function<void(const Services::AdError*)>;
    using ShowSuccess = std::function<void(const Services::AdInfo*)>;
    using ShowFail = std::function<void(const Services::AdError*)>;

    std::string AdId;
    std::string Identifier;
    EAdUnitState State = EAdUnitState::None;
    // Per thousand impressions; 0 once shown.
    double Ecpm = 0;
    std::optional<Services::AdInfo> AdInfo;
    bool IsLoading = false;
    double Bidfloor = 0;

    void SetAdId(std::string id) { AdId = std::move(id); }
    void SetIdentifier(std::string name) { Identifier = std::move(name); }
    void SetBidfloor(double value) { Bidfloor = value; }

    virtual EAdFormat Format() const = 0;
    void Init() { RegisterCallback(); }

    // Never before the first load was asked for, whatever the service holds, nor from a show until the service says
    // whether it displayed: a second show of the same ad would take over the first one's callbacks.
    bool IsReady() const { return _hasLoaded && !_showPending && IsReadyInternal(); }
    // A unit that is ready already fails at once, with no error. A load during a load takes over its callbacks.
    void Load(LoadSuccess onSuccess, LoadFail onFail);
    // False when not ready; the show itself starts in a later frame.
    bool Show();

    void SetOnClose(std::function<void()> action) { _onClose = std::move(action); }
    void SetOnShowSuccess(ShowSuccess callback) { _onShowSuccess = std::move(callback); }
    void SetOnShowFail(ShowFail callback) { _onShowFail = std::move(callback); }
    void InvokeOnClose();

protected:
    virtual bool IsReadyInternal() const = 0;
    virtual void InternalLoad() = 0;
    virtual void InternalShow() = 0;
    virtual float ShowDelay() const { return 0; }
    virtual void RegisterCallback();

    Services::AdKind Kind() const;

private:
    void OnLoaded(const Services::AdInfo& adInfo);
    void OnLoadFailed(const Services::AdError* error);
    void OnShowSuccess();
    void OnDisplayFailed(const Services::AdError& error);
    void OnHidden(const Services::AdInfo& adInfo);
    void OnClicked(const Services::AdInfo& adInfo);

    bool _hasLoaded = false;
    bool _showPending = false;
    int _loadAttempts = 0;
    LoadSuccess _onLoadSuccess;
    LoadFail _onLoadFail;
    ShowSuccess _onShowSuccess;
    ShowFail _onShowFail;
    std::function<void()> _onClose;
};

class AdUnitInterstitial final : public AdUnit {
public:
    EAdFormat Format() const override { return EAdFormat::Interstitial; }

protected:
    bool IsReadyInternal() const override;
    void InternalLoad() override;
    void InternalShow() override;
};

class AdUnitRewarded final : public AdUnit {
public:
    EAdFormat Format() const override { return EAdFormat::RewardedVideo; }
    void SetOnReceived(std::function<void()> action) { _onReceived = std::move(action); }

protected:
    bool IsReadyInternal() const override;
    void InternalLoad() override;
    void InternalShow() override;
    void RegisterCallback() override;

private:
    void OnReceived();

    std::function<void()> _onReceived;
};

}  // namespace Nobrin::Advertisement::Max
