// A user picture: every key in its own colour, not animated.
#include "effectfactory.h"

#include <algorithm>

namespace {

// Colours each key from one user picture, chosen by number; the picture is read only for label
// colours and nothing changes per tick.
class PictureEffect : public PreviewEffect
{
public:
    static constexpr int valuesPerSlot = 4; // option, R, G, B

    // Picture numbers start at 1; index is the zero-based entry in context.pictures.
    explicit PictureEffect(int number) : index(number - 1) {}

    QRgb labelColour(const PreviewContext& context, int swId) const override
    {
        // Four values per slot, so matrix slot 3 reads indices 12 to 15; a negative matrix gives
        // an unlit, fully transparent label.
        const int at = valuesPerSlot * context.keys[swId].matrix;
        if (at < 0)
            return qRgba(0, 0, 0, 0);
        const QList<int>& picture = context.pictures[index];
        // Indices past the picture's end read as 0, so keys beyond a short picture show black at
        // brightness alpha.
        auto value = [&](int i) {
            return i < picture.size() ? picture[i] : 0;
        };
        return LabelColour::withAlpha(qRgb(std::clamp(value(at + 1), 0, 255),
                                           std::clamp(value(at + 2), 0, 255),
                                           std::clamp(value(at + 3), 0, 255)),
                                      context.brightnessAlpha());
    }

private:
    int index;
};

} // namespace

std::unique_ptr<PreviewEffect> makePictureEffect(int number)
{
    return std::make_unique<PictureEffect>(number);
}
