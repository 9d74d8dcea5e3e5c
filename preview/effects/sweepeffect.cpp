// From a pressed key the light runs both ways along its row; when one sweep
// has reached both ends, its keys go dark and every sweep ends.
#include "effectfactory.h"

namespace {

// Each press adds a sweep; every tick moves all sweeps one key outwards on both sides.
class SweepEffect : public PreviewEffect
{
public:
    void start(PreviewContext& context) override
    {
        sweeps.clear();
        context.darkenAll();
    }
    void keyDown(PreviewContext& context, int swId) override
    {
        // Keys beyond rowOfKey, or with a negative or out-of-range row, start no sweep.
        const int row = swId < context.rows.rowOfKey.size() ? context.rows.rowOfKey[swId] : -1;
        if (row < 0 || row >= context.rows.rowsFromRight.size())
            return;
        const QList<int>& rowSlots = context.rows.rowsFromRight[row];
        const int slot = context.keys[swId].matrix;
        // The key's matrix slot must appear in its row's slot list, otherwise the press is
        // ignored.
        const int at = int(rowSlots.indexOf(slot));
        if (at < 0)
            return;
        Sweep sweep;
        sweep.centreSlot = slot;
        // Both lists run outward from the pressed key: row [5, 6, 7, 8] pressed at 7 gives
        // towardsStart [6, 5] and towardsEnd [8].
        for (int i = at - 1; i >= 0; --i)
            sweep.towardsStart << rowSlots[i];
        sweep.towardsEnd = rowSlots.mid(at + 1);
        sweeps << sweep;
    }
    void step(PreviewContext& context) override
    {
        for (Sweep& sweep : sweeps) {
            if (sweep.fresh) {
                context.light(context.swIdInSlot(sweep.centreSlot), context.chosenOrLoop(),
                              context.pressAlpha());
                sweep.fresh = false;
                continue;
            }
            for (const QList<int>* list : {&sweep.towardsStart, &sweep.towardsEnd}) {
                // From the second tick, the counter-th slot on each side lights, so both fronts
                // advance one key per tick.
                if (sweep.counter < list->size())
                    context.light(context.swIdInSlot((*list)[sweep.counter]),
                                  context.chosenOrLoop(), context.pressAlpha());
            }
            if (context.loopChosen())
                context.advanceLoop();
            // For [6, 5] and [8] this is reached on the fourth tick; then every sweep is dropped
            // at once and later sweeps skip this tick.
            if (sweep.counter >= sweep.towardsStart.size() &&
                sweep.counter >= sweep.towardsEnd.size()) {
                darken(context, sweep);
                sweeps.clear();
                return;
            }
            ++sweep.counter;
        }
    }
    QRgb labelColour(const PreviewContext& context, int swId) const override
    {
        return LabelColour::ownColour(context, swId);
    }

private:
    struct Sweep
    {
        bool fresh = true; // its first tick lights the pressed key
        int centreSlot = -1;
        QList<int> towardsStart; // slots from the pressed key to the row entry's start
        QList<int> towardsEnd;   // and to its end
        // Index into both side lists for the next tick.
        int counter = 0;
    };

    // Only alpha is cleared, on the pressed key and both sides; slots with no key are skipped.
    static void darken(PreviewContext& context, const Sweep& sweep)
    {
        QList<int> rowSlots{sweep.centreSlot};
        rowSlots << sweep.towardsStart << sweep.towardsEnd;
        for (int slot : rowSlots) {
            const int k = context.swIdInSlot(slot);
            if (k >= 0 && k < context.lights.size())
                context.lights[k].a = 0;
        }
    }

    QList<Sweep> sweeps;
};

} // namespace

std::unique_ptr<PreviewEffect> makeSweepEffect()
{
    return std::make_unique<SweepEffect>();
}
