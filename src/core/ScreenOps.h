#pragma once
#include <QString>
#include <QtPlugin>

// Optional operations a screen may offer. Shared elements (camera, drop menu, side bar, banners,
// back button, language chooser) reach the current screen through these with
// fs::currentScreenAs<Op>(), and skip a screen that does not implement one.
namespace fs {

class ClickOnMapOp
{
public:
    virtual ~ClickOnMapOp() = default;
    virtual void clickOnMap() = 0;
};

class ClearTweenOp
{
public:
    virtual ~ClearTweenOp() = default;
    virtual void clearTween() = 0;
};

class ShowInterAdOp
{
public:
    virtual ~ShowInterAdOp() = default;
    virtual void showInterAd() = 0;
};

class MapStyleOp
{
public:
    virtual ~MapStyleOp() = default;
    virtual void customColorMap() = 0;
    virtual void colorMap256() = 0;
    virtual void shadowShow(bool show) = 0;
};

class FlagDetailOp
{
public:
    virtual ~FlagDetailOp() = default;
    virtual void flagDetail(const QString& state) = 0;
    virtual void clearFlagDetail() = 0;
};

class SetLangFlagOp
{
public:
    virtual ~SetLangFlagOp() = default;
    virtual void setLangFlag() = 0;
};

}  // namespace fs

Q_DECLARE_INTERFACE(fs::ClickOnMapOp, "FiftyStates.ClickOnMapOp")
Q_DECLARE_INTERFACE(fs::ClearTweenOp, "FiftyStates.ClearTweenOp")
Q_DECLARE_INTERFACE(fs::ShowInterAdOp, "FiftyStates.ShowInterAdOp")
Q_DECLARE_INTERFACE(fs::MapStyleOp, "FiftyStates.MapStyleOp")
Q_DECLARE_INTERFACE(fs::FlagDetailOp, "FiftyStates.FlagDetailOp")
Q_DECLARE_INTERFACE(fs::SetLangFlagOp, "FiftyStates.SetLangFlagOp")
