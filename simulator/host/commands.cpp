/*
 * Carries out console lines on the host and the unit. runCommand() finds the table row whose usage
 * starts with the line's first word, wraps the rest of the line in a Call and runs the row's
 * function. That function returns false for a bad line and may say in the Call what was lacking,
 * from which runCommand() makes the error answer. The usage text therefore serves as command name,
 * error text and help at once.
 */
#include "simulator/host/commands.h"

#include "simulator/host/host.h"
#include "simulator/unit/unit.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>
#include <optional>

namespace sim {
namespace {

// A line being carried out.
struct Call {
    Host &host;
    QString text; // All that follows the command's name.
    // Split from text, so it must be declared after it. runCommand() sets only the host and the
    // text; the other members start from their defaults.
    QStringList words = text.split(' ', Qt::SkipEmptyParts);
    Outcome outcome{"ok"};
    QString expected = {}; // What a bad line lacked, beyond the usage.
};

// An empty word is no number either, so a word missing from the line, which value() returns as
// empty, is refused without a check of its own.
std::optional<int> toInt(const QString &word)
{
    bool isNumber = false;
    const int number = word.toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

std::optional<double> toDouble(const QString &word)
{
    bool isNumber = false;
    const double number = word.toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// The action is a template argument, so each one yields a plain function that fits the command
// table.
template <void (Host::*action)()>
bool hostAction(Call &call)
{
    if (!call.words.isEmpty())
        return false;
    (call.host.*action)();
    return true;
}

template <void (Unit::*input)(bool)>
bool switchInput(Call &call)
{
    if (call.text != "on" && call.text != "off")
        return false;
    (unit().*input)(call.text == "on");
    return true;
}

bool usb(Call &call)
{
    const QString disk = call.words.value(0);
    // The folder is all the text after the disk number, not the second word, so its path may
    // contain spaces: "0 /tmp/my disk" gives "/tmp/my disk".
    const QString folder = call.text.mid(disk.size()).trimmed();
    if ((disk != "0" && disk != "1") || (folder != "off" && !QFileInfo(folder).isDir()))
        return false;
    unit().setUsbDisk(disk.toInt(),
                      folder == "off" ? QString() : QFileInfo(folder).canonicalFilePath());
    return true;
}

bool phone(Call &call)
{
    // In the order of Phone.
    const QStringList names{"none", "carplay", "carplay-wifi", "android-auto", "android-auto-wifi"};
    if (!names.contains(call.text))
        return false;
    // The place in the list becomes the enum value, so "carplay-wifi" is 2. A new name needs the
    // same place in both.
    unit().setPhone(Phone(names.indexOf(call.text)));
    return true;
}

// 4808.25 is 48 degrees and 8.25 minutes.
bool isDegreesAndMinutes(double position, int mostDegrees)
{
    // The sign is dropped, so south and west are checked like north and east. 4808.25 gives 48 and
    // 8.25, which is 48.1375 degrees. 4860 fails for its 60 minutes, and 9000.01 is just over a
    // limit of 90.
    const double degrees = std::trunc(std::abs(position) / 100);
    const double minutes = std::abs(position) - 100 * degrees;
    return minutes < 60 && degrees + minutes / 60 <= mostDegrees;
}

bool gps(Call &call)
{
    // Set before the first check, so that whichever one fails, the answer names the ranges.
    call.expected = "minutes under 60, a latitude of at most 90 degrees and a longitude of at most "
                    "180, and strengths from 0 to 99";
    kmnmINFO fix;
    int next = 0;
    for (double *field : {&fix.latitude, &fix.longitude, &fix.altitude, &fix.speed}) {
        // After the four fields next is 4, the first word that can describe a satellite.
        const auto number = toDouble(call.words.value(next++));
        if (!number)
            return false;
        *field = *number;
    }
    if (!isDegreesAndMinutes(fix.latitude, 90) || !isDegreesAndMinutes(fix.longitude, 180))
        return false;

    // The range that a receiver's sentences carry.
    constexpr int StrongestSignal = 99;
    QList<gpsservice::Satellite> satellites;
    for (const QString &word : call.words.mid(next)) {
        const auto number = toInt(word.section(':', 0, 0));
        // Takes all that follows the first colon: "12:40" gives 40, while "12" leaves nothing and
        // "12:40:1" leaves "40:1", and both are refused.
        const auto strength = toInt(word.section(':', 1));
        if (!number || !strength || *strength < 0 || *strength > StrongestSignal)
            return false;
        satellites.append({*number, *strength >= WeakestSatelliteInUse, 0, 0, *strength});
    }
    // Handed over only when the whole line has been read, so a bad satellite at its end leaves the
    // earlier fix in place.
    unit().setGpsFix(fix, satellites);
    return true;
}

bool wheel(Call &call)
{
    if (call.text != "learned" && call.text != "assigned")
        return false;
    unit().answerWheelButton(call.text == "learned");
    return true;
}

bool autotest(Call &call)
{
    const auto status = toInt(call.text);
    if (status)
        unit().setAutotestStatus(*status);
    return status.has_value();
}

bool station(Call &call)
{
    call.expected = "REQUEST is one of " + Unit::stationRequests().join(", ");
    QList<int> arguments;
    for (const QString &word : call.words.mid(1)) {
        const auto number = toInt(word);
        if (!number)
            return false;
        arguments.append(*number);
    }
    // The numbers are all read before the request is sent. Its result decides whether the line was
    // good.
    return unit().sendStationRequest(call.words.value(0).toUtf8(), arguments);
}

bool scan(Call &call)
{
    if (call.text.isEmpty())
        return false;
    // scan() returns what it lacked, and an empty text when it lacked nothing.
    call.expected = unit().scan(call.text);
    return call.expected.isEmpty();
}

bool press(Call &call)
{
    // The cast also gives null for an object that is found but is no button.
    auto *key = qobject_cast<QAbstractButton *>(call.host.findOnShownPage(call.text));
    if (!key || call.text.isEmpty())
        return false;
    if (!key->isEnabled()) {
        call.expected = QString("\"%1\" is greyed out").arg(call.text);
        return false; // A click would do nothing, which a script could not tell from a tap.
    }
    key->click();
    return true;
}

bool wait(Call &call)
{
    // A text that is no number becomes -1 and fails the same test as a negative one; 0 is allowed.
    call.outcome.waitMs = toInt(call.text).value_or(-1);
    return call.outcome.waitMs >= 0;
}

bool shot(Call &call)
{
    const QFileInfo target(call.text);
    if (call.text.isEmpty() || (target.exists() && !target.isFile()))
        return false; // A device or a FIFO would be replaced by the picture.

    const QByteArray format = target.suffix().isEmpty() ? "png" : target.suffix().toUtf8();
    // QSaveFile writes to a temporary file and replaces the target only in commit(). If an earlier
    // step fails, a picture that was there before stays whole.
    QSaveFile file(call.text);
    return file.open(QIODevice::WriteOnly) && call.host.screen().grab().save(&file, format)
           && file.flush() && file.commit();
}

// The assignment is intended: words after the name make the line bad and leave quit false.
bool quit(Call &call) { return call.outcome.quit = call.words.isEmpty(); }

// Declared ahead because the table names help() and help() walks the table.
bool help(Call &call);

constexpr struct {
    const char *usage;
    bool (*run)(Call &); // False for a bad line.
    const char *meaning;
} commands[] = {
    {"back", hostAction<&Host::back>, "the back key"},
    {"hide", hostAction<&Host::hideApplication>, "leave the application"},
    {"show", hostAction<&Host::showApplication>, "return to the application"},
    {"restart", hostAction<&Host::restart>, "destroy the window and ask for a new one"},
    {"headlight on|off", switchInput<&Unit::setHeadlight>, "the headlights"},
    {"usb 0|1 DIR|off", usb, "an existing folder as a USB disk"},
    {"phone none|carplay|carplay-wifi|android-auto|android-auto-wifi", phone, "phone projection"},
    {"module on|off", switchInput<&Unit::setModuleConnected>, "the vehicle-interface module"},
    {"gps LAT LON ALT SPEED [NUMBER:STRENGTH ...]", gps, "a fix in degree-minute form"},
    {"wheel learned|assigned", wheel, "the answer to a held steering-wheel button"},
    {"autotest STATUS", autotest, "the MCU's auto-test status, 0 at the test station"},
    {"station REQUEST [N]", station, "a request of the test station, with N if it takes one"},
    {"scan TEXT", scan, "a barcode of letters, digits, spaces and -={}:\"\\,./"},
    {"restrict on|off", switchInput<&Unit::setRestricted>, "the restriction while driving"},
    {"press NAME", press, "a key of the shown page, by its object name"},
    {"wait MS", wait, "let milliseconds pass"},
    {"shot FILE", shot, "save the screen to a picture file that can be written"},
    {"help", help, "this list"},
    {"quit", quit, "end the simulator"},
};

bool help(Call &call)
{
    if (!call.words.isEmpty())
        return false;
    // Usages are padded to 24 characters; a longer one pushes its meaning to the right.
    for (const auto &command : commands)
        printLine(QString("%1  %2").arg(command.usage, -24).arg(command.meaning));
    return true;
}

} // namespace

Outcome runCommand(Host &host, const QString &line)
{
    const QString name = line.trimmed().section(' ', 0, 0);
    for (const auto &command : commands) {
        // The whole first word must match, in the same case. An empty line matches no row and gets
        // the general error below.
        if (QString(command.usage).section(' ', 0, 0) != name)
            continue;
        Call call{host, line.trimmed().mid(name.size()).trimmed()};
        if (command.run(call))
            return call.outcome;
        const QString expected = call.expected.isEmpty() ? QString() : "; " + call.expected;
        return {QString("error: expected %1 (%2)%3").arg(command.usage, command.meaning, expected)};
    }
    return {"error: expected one of the commands that \"help\" lists"};
}

} // namespace sim
