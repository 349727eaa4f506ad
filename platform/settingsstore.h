/*
 * Keeps settings as key and value pairs in ini files and tells listeners when one changes. The
 * SettingsUtil accessors reach the files through the SettingsExe handle from getSaver(): getters
 * by way of read(), setters by way of write(). A setter stores first and raises its signal second,
 * so a slot that reads the key back gets the new value. Key, file and type must agree between the
 * getter and the setter of a setting, because nothing else ties the two together.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

/// The settings store: keys in ini files. A written value reads back at once through every handle;
/// a missing key reads as the caller's fallback. No call reports an error.
namespace mem {

/// The keys of the store's default file.
class SettingsFunc
{
public:
    static SettingsFunc *instance();

    int getValue(const QString &key, int fallback);
    bool getValue(const QString &key, bool fallback);
    // A string literal as the fallback selects the bool overload, since C++ prefers the built-in
    // pointer-to-bool conversion to the one that makes a QString. Pass a QString explicitly.
    QString getValue(const QString &key, const QString &fallback);
    // The value to store comes third, after the fallback. Both are QVariants, so swapping them
    // still compiles.
    void setValue(const QString &key, const QVariant &fallback, const QVariant &value, bool notify);
};

/// A handle on the default file and on any other ini file.
class SettingsExe : public QObject
{
    Q_OBJECT

public:
    explicit SettingsExe(QObject *parent = nullptr);

    int getValue(const QString &key, int fallback);
    bool getValue(const QString &key, bool fallback);
    void setValue(const QString &key, const QVariant &fallback, const QVariant &value, bool notify);

    int getValue(const QString &key, const QString &iniPath, int fallback);
    bool getValue(const QString &key, const QString &iniPath, bool fallback);
    // Takes the path as its second argument, where setValue() takes the fallback.
    void setOtherPathValue(const QString &key, const QString &iniPath, const QVariant &fallback,
                           const QVariant &value, bool notify);

    /// Empties an ini file, or a folder of them.
    void clear(const QString &path);
};

/// Announces changes to all applications, and has accessors for the keys they share. A setter
/// raises the signal named after its key if `notify` is set; a getter does not check the range.
class SettingsUtil : public QObject
{
    Q_OBJECT

public:
    static SettingsUtil *instance();

    SettingsExe *getSaver();
    /// The code of the market that the unit is sold in.
    int getDestination(int index);

    // One line an accessor, so that the keys and their defaults read as a table.
    // clang-format off
    int getRadioRegion(int fallback = 10) { return read("RadioRegion", fallback); }
    // The fallback applies only while the key is missing. Callers that pass different fallbacks
    // would then disagree about the same setting, so keep to the default unless there is a reason.
    bool getRadioRds(bool fallback = false) { return read("RadioRds", fallback); }
    bool getRadioAf(bool fallback = false) { return read("RadioAf", fallback); }
    bool getRadioTa(bool fallback = false) { return read("RadioTa", fallback); }
    bool getRadioCt(bool fallback = false) { return read("RadioCt", fallback); }
    bool getDabSoftLink(bool fallback = true) { return read("DabSoftLink", fallback); }
    // With nothing stored, each announcement type reads as 1, whatever n is; n itself is not
    // checked.
    int getDabAnnouceSeparate(int n, int fallback = 1) { return read(announcementKey(n), fallback); }
    bool getFeaturePage(bool fallback = true) { return read("FeaturePage", fallback); }
    bool getRearInput(bool fallback = true) { return read("RearInput", fallback); }
    bool getFrontInput(bool fallback = true) { return read("FrontInput", fallback); }
    bool getCpWheelSwitch(bool fallback = true) { return read("CpWheelSwitch", fallback); }
    // Language is the one accessor pair kept in TunerFile; the radio keys are in SettingsFile
    // despite their names. If only one side of the pair changed files, the getter would no longer
    // see what the setter wrote.
    int getLanguage(int fallback = 0) { return read("Language", fallback, TunerFile); }
    // A missing key reads as -1, which lets a caller tell "nothing chosen" from row 0.
    int getCanBoxSupplierIndex(int fallback = -1) { return read("CanBoxSupplierIndex", fallback); }
    int getCanBoxCarModelIndex(int fallback = -1) { return read("CanBoxCarModelIndex", fallback); }
    int getCanBoxActiveConfigIndex(int fallback = -1) { return read("CanBoxActiveConfigIndex", fallback); }
    int getSteerState(int fallback = 1) { return read("SteerState", fallback); }
    bool getDrivingVideo(bool fallback = false) { return read("DrivingVideo", fallback); }

    void setRadioRegion(int v, bool notify) { set("RadioRegion", v, notify, &SettingsUtil::RadioRegion); }
    void setRadioRds(bool v, bool notify) { set("RadioRds", v, notify, &SettingsUtil::RadioRds); }
    void setRadioAf(bool v, bool notify) { set("RadioAf", v, notify, &SettingsUtil::RadioAf); }
    void setRadioTa(bool v, bool notify) { set("RadioTa", v, notify, &SettingsUtil::RadioTa); }
    void setRadioCt(bool v, bool notify) { set("RadioCt", v, notify, &SettingsUtil::RadioCt); }
    void setRadioRT(bool v, bool notify) { set("RadioRT", v, notify, &SettingsUtil::RadioRT); }
    void setDabSoftLink(bool v, bool notify) { set("DabSoftLink", v, notify, &SettingsUtil::DabSoftLink); }
    void setRearInput(bool v, bool notify) { set("RearInput", v, notify, &SettingsUtil::RearInput); }
    void setFrontInput(bool v, bool notify) { set("FrontInput", v, notify, &SettingsUtil::FrontInput); }
    void setshowReturn(bool v, bool notify) { set("showReturn", v, notify, &SettingsUtil::showReturn); }
    void setCpWheelSwitch(bool v, bool notify) { set("CpWheelSwitch", v, notify, &SettingsUtil::CpWheelSwitch); }
    void setLanguage(int v, bool notify) { set("Language", v, notify, &SettingsUtil::Language, TunerFile); }
    // The supplier, car model and configuration rows are stored independently: a new supplier row
    // leaves the other two as they were.
    void setCanBoxSupplierIndex(int v, bool notify) { set("CanBoxSupplierIndex", v, notify, &SettingsUtil::CanBoxSupplierIndex); }
    void setCanBoxCarModelIndex(int v, bool notify) { set("CanBoxCarModelIndex", v, notify, &SettingsUtil::CanBoxCarModelIndex); }
    void setCanBoxActiveConfigIndex(int v, bool notify) { set("CanBoxActiveConfigIndex", v, notify, &SettingsUtil::CanBoxActiveConfigIndex); }
    void setCanBoxHwdCarModelIndex(int v, bool notify) { set("CanBoxHwdCarModelIndex", v, notify, &SettingsUtil::CanBoxHwdCarModelIndex); }
    void setCanBusTestCmdType(int v, bool notify) { set("CanBusTestCmdType", v, notify, &SettingsUtil::CanBusTestCmdType); }
    void setSteerState(int v, bool notify) { set("SteerState", v, notify, &SettingsUtil::SteerState); }
    void setDrivingVideo(bool v, bool notify) { set("DrivingVideo", v, notify, &SettingsUtil::DrivingVideo); }
    // clang-format on

    void setDabAnnouceSeparate(int n, int value, bool notify)
    {
        // Does the work of set() by hand, because set() calls its signal with the value alone and
        // this signal also carries n.
        write(announcementKey(n), value);
        if (notify)
            emit DabAnnouceSeparate(n, value);
    }

    void setCanBoxCarModelFixId(const QList<int> &ids)
    {
        // There is no notify argument here or in setCanbusLearnSwcAdc(): both always raise their
        // signal, even for an empty list.
        write("CanBoxCarModelFixId", toVariants(ids));
        emit CanBoxCarModelFixId(ids);
    }

    void setCanbusLearnSwcAdc(const QList<int> &levels)
    {
        write("CanbusLearnSwcAdc", toVariants(levels));
        emit CanbusLearnSwcAdc(levels);
    }

signals:
    // Raised by the setters above.
    void RadioRegion(int region);
    void RadioRds(bool on);
    void RadioAf(bool on);
    void RadioTa(bool on);
    void RadioCt(bool on);
    void RadioRT(bool on);
    void DabSoftLink(bool on);
    void DabAnnouceSeparate(int n, int value);
    void RearInput(bool on);
    void FrontInput(bool on);
    // Declared with an int although the setter takes a bool, so listeners receive 0 or 1.
    void showReturn(int on);
    void CpWheelSwitch(bool on);
    void Language(int language);
    void CanBoxSupplierIndex(int row);
    void CanBoxCarModelIndex(int row);
    void CanBoxActiveConfigIndex(int row);
    void CanBoxHwdCarModelIndex(int code);
    void CanBusTestCmdType(int type);
    void CanBoxCarModelFixId(const QList<int> &ids);
    void CanbusLearnSwcAdc(const QList<int> &levels);
    void SteerState(int range);
    void DrivingVideo(bool allowed);

    // Raised by the plug-in.
    void BackgroundBrightness(int level);
    // No setter here raises this group, so emitting one of these signals stores nothing.
    void BackgroundImage(int wallpaper);
    void FeaturePage(bool on);
    void WifiOffOn(int unused);
    void canbusChange();
    void updateStatuBarOption(int option);

    // Raised by the host and by other applications.
    void subwooferChanged(int level);
    void lpfChanged(int filter);
    void loudnesChanged(bool on);
    void internalAmpChanged(bool on);
    void dimmerChanged(int level);
    void ledAnimationgChanged(bool on);
    void cameraInputChanged(int input);
    void cameraMirrorChanged(bool on);
    void assistParkingChanged(bool on);
    void delayLeaveCameraChanged(int delay);
    void dayBrightnessChange(int level);
    void nightBrightnessChange(int level);
    // Comes while the status bar option is BackGoesToPage (1). A hidden page that is still
    // connected hears it too, so a page must know whether it is the one that should react.
    void backClicked();

private:
    static constexpr const char *SettingsFile = "/media/flash/nvm/factory/settings.ini";
    static constexpr const char *TunerFile = "/media/flash/nvm/factory/tuner.ini";

    // Gives each announcement type a key of its own: n = 3 becomes "DabAnnouceSeparate_3".
    // Changing the pattern would orphan the values already stored.
    static QString announcementKey(int n)
    {
        return QString("%1_%2").arg("DabAnnouceSeparate").arg(n);
    }

    // QVariant converts implicitly from a QVariantList but not from a QList<int>, so the numbers
    // are wrapped one by one, in their order.
    static QVariantList toVariants(const QList<int> &numbers)
    {
        QVariantList variants;
        for (int number : numbers)
            variants.append(number);
        return variants;
    }

    // The type of the fallback selects the getValue() overload. T has to be int or bool, the only
    // types that SettingsExe reads from a given path.
    template <typename T>
    T read(const QString &key, T fallback, const char *file = SettingsFile)
    {
        return getSaver()->getValue(key, file, fallback);
    }

    void write(const QString &key, const QVariant &value, const char *file = SettingsFile)
    {
        // The value also serves as the fallback, and the store's own notify flag is always true.
        // The caller's notify decides only about the signals of this class.
        getSaver()->setOtherPathValue(key, file, value, value, true);
    }

    // Signal is deduced from the member pointer, so a signal used here must not be overloaded. The
    // old value is not compared: storing the same value again raises the signal again, and a
    // directly connected slot that calls the same setter with notify set would recurse without
    // end.
    template <typename T, typename Signal>
    void set(const QString &key, T value, bool notify, Signal changed,
             const char *file = SettingsFile)
    {
        write(key, value, file);
        if (notify)
            (this->*changed)(value);
    }
};

} // namespace mem
