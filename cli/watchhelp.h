#pragma once

#include <QString>

// The help of `q3config watch`, shown by the command line and by the watcher.
QString watchHelp();
