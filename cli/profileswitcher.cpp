/*
 * Makes one profile switch at a time under the single-instance lock. `open` runs once to build the
 * optional virtual keyboard and attach the capture file. Each `switchTo` then takes the lock, and
 * `switchHolding` opens the data folder, the HID thread and the profile store afresh, switches,
 * and waits for the writes, so only the virtual keyboard outlives a switch.
 */
#include "profileswitcher.h"

#include "dataroots.h"
#include "devicetable.h"
#include "factoryprofile.h"
#include "hid_thread.h"
#include "profilestore.h"
#include "profileswitch.h"
#include "systemhidbackend.h"
#include "userdatafolder.h"
#include "virtualkeyboard.h"

#include <QLockFile>

ProfileSwitcher::ProfileSwitcher(const Settings& settings) : settings(settings) {}

ProfileSwitcher::~ProfileSwitcher()
{
    // `capture` is declared after `virtualKeyboard` and is destroyed first; clearing the sink here
    // keeps the keyboard from reaching a destroyed capture file.
    if (virtualKeyboard)
        virtualKeyboard->setCaptureSink({});
}

bool ProfileSwitcher::open(QString& error)
{
    if (settings.virtualKeyboard) {
        // Starts where a new keyboard does, as the window's virtual keyboard.
        const VirtualKeyboardConfig config = factoryKeyboardConfig(
            DataRoots::current().factoryProfileFile(), NewKeyboardLayoutMode, &problem);
        virtualKeyboard = std::make_unique<VirtualKeyboard>(config);
    }
    // Without a virtual keyboard a capture path is ignored, and open still succeeds.
    if (settings.capturePath.isEmpty() || !virtualKeyboard)
        return true;
    if (!capture.open(settings.capturePath)) {
        error = QStringLiteral("cannot write the capture file %1: %2")
                    .arg(settings.capturePath, capture.errorString());
        return false;
    }
    capture.attach(*virtualKeyboard);
    return true;
}

ProfileSwitcher::Outcome ProfileSwitcher::switchTo(int profile, QString& message)
{
    // Held as a command holds it: the window started meanwhile waits for it.
    QLockFile lock(settings.lockPath);
    lock.setStaleLockTime(0); // stale only when the holder is gone: the window runs for days
    // tryLock(0) gives up at once instead of waiting; only LockFailedError, the lock held by
    // another program, gives Busy.
    if (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError)
        return Outcome::Busy;
    // A lock that cannot be made at all leaves the switch unguarded, as it
    // leaves a command.
    const Outcome outcome = switchHolding(profile, message);
    lock.unlock();
    return outcome;
}

ProfileSwitcher::Outcome ProfileSwitcher::switchHolding(int profile, QString& message)
{
    UserDataFolder userData(DataRoots::current());
    userData.prepare();
    SystemHidBackend systemKeyboard;
    HidBackend& backend =
        virtualKeyboard ? static_cast<HidBackend&>(*virtualKeyboard) : systemKeyboard;
    Hid_Thread hid(backend);
    hid.scanDevices(readDeviceTable(DeviceTableResource, {}));
    const QList<DeviceSlot> found = hid.slotsSnapshot();
    // The index must fall inside the snapshot and name a slot with a command path; otherwise no
    // keyboard can take commands.
    const int current = int(hid.currentDevice());
    if (current >= found.size() || found[current].commandPath.isEmpty()) {
        message = QStringLiteral("no keyboard found; plug it in, check that the udev rule "
                                 "70-q3config.rules is installed, or use --virtual-keyboard");
        return Outcome::Failed;
    }
    ProfileStore profiles;
    profiles.open(settings.profiles);
    // ProfileSwitch counts from 0 and the user from 1, so profile 3 becomes index 2.
    ProfileSwitch(&hid, profiles).switchTo(profile - 1);
    // Waiting first makes the failed-transfer count final before it is read and before the profile
    // files are flushed.
    hid.waitForWrites();
    const QStringList unwritten = profiles.flush();
    // A failed transfer is reported ahead of unwritten files when both occur.
    if (hid.failedTransfers() != 0) {
        message = QStringLiteral("the keyboard did not take the switch to profile %1; check "
                                 "the cable")
                      .arg(profile);
        return Outcome::Failed;
    }
    if (!unwritten.isEmpty()) {
        message = QStringLiteral("could not write %1").arg(unwritten.join(QStringLiteral(", ")));
        return Outcome::Failed;
    }
    return Outcome::Switched;
}
