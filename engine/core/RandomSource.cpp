/*
 * Backs RandomSource's statics. shared() answers the installed source, or else a C-library
 * generator that seeds itself from the clock on its first next() unless seed() ran before.
 * choose() folds whichever answer comes into 0..n-1.
 */
#include "engine/core/RandomSource.h"

#include <cstdlib>
#include <ctime>

namespace {

class CLibraryRandom final : public RandomSource {
public:
    int next() override {
        if (!seeded) seed(unsigned(std::time(nullptr)));
        return std::rand();
    }
    void seed(unsigned value) {
        std::srand(value);
        seeded = true;
    }

private:
    bool seeded = false;
};

CLibraryRandom& cLibrary() {
    static CLibraryRandom generator;
    return generator;
}

RandomSource* installed = nullptr;

}  // namespace

RandomSource& RandomSource::shared() { return installed ? *installed : cLibrary(); }

void RandomSource::replace(RandomSource* source) { installed = source; }

void RandomSource::seed(unsigned value) { cLibrary().seed(value); }

int RandomSource::choose(int n) {
    if (n < 1) return 0;
    const int value = shared().next();
    // A replaced source might answer negative; the choice must stay in range.
    const int index = value % n;
    // C++ keeps the sign of the left operand in %, so with n = 3 a value of -4 gives -4 % 3 = -1,
    // which is lifted to 2.
    return index < 0 ? index + n : index;
}
