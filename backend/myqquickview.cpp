/*
 * Hosts the Qt Quick scene and keeps the current profile's file in step with it. Writes to the
 * profile go through a zero-interval single-shot timer, so any number of setValue calls in one
 * event-loop pass end in one writeProfiles call. Calls into the scene's root object are queued,
 * and skipped while no root exists. Lighting reported from the HID side is re-posted to this
 * object's thread before it is stored, and sound cues are handed to SoundCues.
 */
#include "myqquickview.h"

#include "datapaths.h"
#include "definitiontables.h"
#include "devicepayloads.h"
#include "dialogs.h"
#include "hid_thread.h"
#include "profileswitch.h"
#include "soundcues.h"

#include <QQuickItem>

myQQuickView::myQQuickView(QWidget* parent)
    : QQuickWidget(parent), mediaObjects(new SoundCues(this)),
      apConfig(DataRoots::current().settingsFile(), DataRoots::current().factorySettingsFile()),
      systemDialogs(std::make_unique<SystemDialogs>()), dialogs(systemDialogs.get())
{
    // The limits are read first because the macro and profile counts size initMacroIni and
    // profiles.open below.
    const HardwareLimits limits = readHardwareLimits(DataPaths::HardwareDefinition);
    kbLayoutType = limits.kbLayoutType;
    maxMacro = limits.maxMacro;
    maxProfile = limits.maxProfile;
    // Single-shot at 0 ms: restarting the timer while it is pending still gives one timeout, once
    // control returns to the event loop.
    profileWrite.setSingleShot(true);
    profileWrite.setInterval(0);
    connect(&profileWrite, &QTimer::timeout, this, &myQQuickView::writeProfiles);
    initMacroIni(maxMacro);
    profiles.open(maxProfile);
}

myQQuickView::~myQQuickView() = default;

void myQQuickView::setDialogs(Dialogs* replacement)
{
    // A null replacement restores the system dialogs, so `dialogs` never becomes null.
    dialogs = replacement ? replacement : systemDialogs.get();
}

QStringList myQQuickView::productNames() const
{
    return apConfig.productNames();
}

void myQQuickView::invokeRoot(const char* function)
{
    if (QQuickItem* root = rootObject())
        QMetaObject::invokeMethod(root, function, Qt::QueuedConnection);
}

void myQQuickView::writeCurrentProfile(const QString& key, const QVariant& value)
{
    if (QSettings* profile = profiles.current()) {
        profile->setValue(key, value);
        profileWrite.start();
    }
}

QVariant myQQuickView::readCurrentProfile(const QString& key) const
{
    const QSettings* profile = profiles.current();
    return profile ? profile->value(key) : QVariant();
}

void myQQuickView::paintEvent(QPaintEvent* event)
{
    QQuickWidget::paintEvent(event);
    const QQuickItem* root = rootObject();
    // Runs once. The latch is set only after a paint with a visible root, so a hidden or missing
    // root retries on later paints.
    if (sceneShown || !root || !root->isVisible())
        return;
    sceneShown = true;
    // Queued: after this frame has reached the screen.
    invokeRoot("buildPages");
}

bool myQQuickView::focusNextPrevChild(bool next)
{
    // While the view is disabled, this reports the focus move as handled without moving focus, so
    // Tab does not take focus out of the view.
    return !isEnabled() || QQuickWidget::focusNextPrevChild(next);
}

void myQQuickView::initUI()
{
    invokeRoot("initUI");
}

void myQQuickView::runUI()
{
    invokeRoot("run");
}

void myQQuickView::zzzMorvat()
{
    invokeRoot("zzzMorvat");
}

void myQQuickView::syncFW()
{
    if (!hidThread)
        return;
    ushort version = 0;
    // Seeded with the cached values, which stay as they are when the reads leave them unchanged.
    uchar mode = kbLayoutType;
    hidThread->hid_80H_GetFWVersion(version, mode);
    kbLayoutType = mode;
    uchar profile = profiles.currentIndex();
    hidThread->hid_A1H_GetCurrentProfile(profile);
    profiles.setCurrentIndex(profile);
    KeyNameTable = readKeyNameTable(DataPaths::KeyCodeDefinition);
}

void myQQuickView::syncLed()
{
    if (ProfileSwitch(hidThread, profiles).readBackLighting())
        profileWrite.start();
}

void myQQuickView::storeLightingType(const QList<int>& lighting)
{
    ProfileSwitch::storeLightingType(profiles.current(), lighting);
    // The save is scheduled only when a profile exists, since storeLightingType does nothing when
    // the profile is null.
    if (profiles.current())
        profileWrite.start();
}

void myQQuickView::keyboardLightingChanged(const QList<int>& lighting)
{
    // Queued onto this object's thread with the list captured by value, so the caller may run on
    // another thread and its list need not outlive the call.
    QMetaObject::invokeMethod(
        this,
        [this, lighting] {
            storeLightingType(lighting);
            zzzMorvat();
        },
        Qt::QueuedConnection);
}

void myQQuickView::keyDetected(bool isDown, int usbCode)
{
    if (QQuickItem* root = rootObject())
        QMetaObject::invokeMethod(root, "detectKeyboard", Qt::QueuedConnection,
                                  Q_ARG(QVariant, isDown), Q_ARG(QVariant, usbCode));
}

void myQQuickView::mouseDetected(bool isDown, uint vornCode, uint x, uint y)
{
    if (QQuickItem* root = rootObject())
        QMetaObject::invokeMethod(root, "detectMouse", Qt::QueuedConnection,
                                  Q_ARG(QVariant, isDown), Q_ARG(QVariant, vornCode),
                                  Q_ARG(QVariant, x), Q_ARG(QVariant, y));
}

void myQQuickView::setEnableAudio(bool isEnable)
{
    mediaObjects->setEnabled(isEnable);
}

void myQQuickView::playMedia_Index(uchar index)
{
    mediaObjects->playIndex(index);
}

void myQQuickView::playMedia_Background()
{
    mediaObjects->playBackground();
}

void myQQuickView::clearAllMedia()
{
    mediaObjects->clearAll();
}
