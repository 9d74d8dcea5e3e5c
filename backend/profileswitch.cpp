/*
 * Carries a profile change and the lighting read-back through the short life of one object. choose
 * sets the index in the store before telling the keyboard. readBackLighting writes what 88 and B0
 * report into the current profile's settings, but leaves scheduling the save to its caller.
 */
#include "profileswitch.h"

#include "devicepayloads.h"
#include "hid_thread.h"
#include "profilestore.h"
#include "protocol.h"

#include <QSettings>
#include <QVariantList>
#include <iterator>

namespace {

constexpr char LightingTypeKey[] = "color/ledType"; // the seven values of 88, in order
constexpr char ColorsKey[] = "color/color";         // 21 channels in the scene's units

} // namespace

ProfileSwitch::ProfileSwitch(Hid_Thread* hid, ProfileStore& profiles) : hid(hid), profiles(profiles)
{
}

void ProfileSwitch::choose(int profile)
{
    // Only the low byte counts, so 258 selects profile 2.
    const quint8 index = quint8(profile & 0xFF);
    profiles.setCurrentIndex(index);
    if (hid)
        hid->hid_21H_SetCurrentProfile(index);
}

void ProfileSwitch::storeLightingType(QSettings* profile, const QList<int>& lighting)
{
    if (!profile)
        return;
    QVariantList values;
    for (int value : lighting)
        values.append(value);
    profile->setValue(LightingTypeKey, values);
}

bool ProfileSwitch::readBackLighting()
{
    if (!hid)
        return false;
    bool stored = false;
    uchar led[Protocol::LightingValues] = {};
    if (hid->hid_88H_GetLEDType(led[0], led[1], led[2], led[3], led[4], led[5], led[6])) {
        storeLightingType(profiles.current(), QList<int>(std::begin(led), std::end(led)));
        stored = profiles.current() != nullptr;
    }
    uchar colors[Protocol::SevenColorLength] = {};
    if (hid->hid_B0H_GetSevenColor(colors)) {
        QVariantList channels;
        // Only the first SevenColorBytes of the buffer are kept, each scaled into scene units: a
        // device byte b becomes b × SceneUnitsPerDeviceUnit.
        for (int i = 0; i < Protocol::SevenColorBytes; ++i)
            channels.append(int(colors[i]) * DevicePayloads::SceneUnitsPerDeviceUnit);
        if (QSettings* current = profiles.current()) {
            current->setValue(ColorsKey, channels);
            stored = true;
        }
    }
    return stored;
}

bool ProfileSwitch::switchTo(int profile)
{
    // choose runs first so that the read-back lands in the new profile.
    choose(profile);
    return readBackLighting();
}
