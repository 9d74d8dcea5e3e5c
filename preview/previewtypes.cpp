#include "previewtypes.h"

#include "keylabellayer.h"
#include "previewengine.h"

#include <QtQml>

void registerPreviewTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qmlRegisterType<PreviewEngine>("Q3Preview", 1, 0, "PreviewEngine");
    qmlRegisterType<KeyLabelLayer>("Q3Preview", 1, 0, "KeyLabelLayer");
}
