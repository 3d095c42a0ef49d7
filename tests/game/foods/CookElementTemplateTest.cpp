/*
 * Loads cook templates that each lack something their element or machine draws with, and expects
 * the load to fail with a message that names the gap.
 */
#include <string>

#include "game/foods/CookElementTestRig.h"

namespace {

class CookElementTemplateTest : public cooktest::CookElementTest {};

TEST_F(CookElementTemplateTest, TemplateMissingWhatAnElementDrawsWithFailsToLoadNamingIt) {
    // A row pairs a template path with the text expected from its failure, so rewording a loader
    // message breaks its row here.
    elementtest::ExpectLoadFailures(
        fixtures, {
                      {"cook/broken/SausageWithoutOil", "'SausageElement': 'oil' is not set"},
                      {"cook/broken/EggWithTwoPans", "'machineSps' has 2 sprites"},
                      {"cook/broken/BatterWithEmptyLevel", "'completeSps' entry 1 is empty"},
                      {"cook/broken/ConeWithoutImage", "'ConeMechine': its object has no 'Image'"},
                      {"cook/broken/PorkWithoutUltraMeat", "'ultraCookObj' has no child 'Meat'"},
                      {"cook/broken/RuskWithoutFigure", "'RuskMechine': 'anim' is not set"},
                  });
}

}  // namespace
