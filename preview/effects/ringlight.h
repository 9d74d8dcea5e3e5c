#pragma once

#include "previewcontext.h"

// A circle that grows from a point; the keys on its ring light.
struct Ring
{
    bool enabled = false;
    QPoint centre;
    int radius = 0;
};

// Lights the keys on the enabled rings, key by key in creation order and
// ring by ring; with LOOP every lit key takes the next loop colour.
void lightRings(PreviewContext& context, const Ring* rings, int ringCount);
