#pragma once

// Makes the preview's types known to QML as module "Q3Preview" 1.0:
// PreviewEngine and KeyLabelLayer. Call before the scene loads; calling it
// again does nothing.
void registerPreviewTypes();
