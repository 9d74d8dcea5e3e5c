#pragma once

#include <QList>

class Hid_Thread;
class ProfileStore;
class QSettings;

// The switch of the keyboard's active profile, as the profile menu makes it:
// the keyboard is told the profile (21), then the lighting type (88) and the
// seven colours (B0) it reports for that profile are stored in the profile's
// file. Neither object is owned; `hid` may be null (no keyboard): then only
// the store's current profile changes. Thread: the one that owns `profiles`.
class ProfileSwitch
{
public:
    ProfileSwitch(Hid_Thread* hid, ProfileStore& profiles);

    // The store's current profile and the keyboard's active one become
    // `profile` (0-based).
    void choose(int profile);

    // Reads the keyboard's lighting type and colours and stores them in the
    // current profile; true when at least one of the two was stored.
    bool readBackLighting();

    // Stores the seven lighting values (type, brightness, speed, direction,
    // colour, two backlight values) in `profile`; nothing when it is null.
    static void storeLightingType(QSettings* profile, const QList<int>& lighting);

    // Both in turn: the whole switch.
    bool switchTo(int profile);

private:
    Hid_Thread* hid;
    ProfileStore& profiles;
};
