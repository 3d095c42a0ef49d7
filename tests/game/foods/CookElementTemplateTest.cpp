#include <string>

#include "game/foods/CookElementTestRig.h"

namespace {

class CookElementTemplateTest : public cooktest::CookElementTest {};

TEST_F(CookElementTemplateTest, TemplateMissingWhatAnElementDrawsWithFailsToLoadNamingIt) {
    struct Case {
        const char* file;
        const char* why;
    };
    for (const Case& c : {
             Case{"SausageWithoutOil", "'SausageElement': 'oil' is not set"},
             Case{"EggWithTwoPans", "'machineSps' has 2 sprite(s)"},
             Case{"BatterWithEmptyLevel", "'completeSps' has an empty entry"},
             Case{"ConeWithoutImage", "'ConeMechine': its object has no 'Image'"},
             Case{"PorkWithoutUltraMeat", "'ultraCookObj' has no child 'Meat'"},
             Case{"RuskWithoutFigure", "'RuskMechine': 'anim' is not set"},
         }) {
        SCOPED_TRACE(c.file);
        std::string error;
        auto t = fixtures.LoadTemplate(std::string("cook/broken/") + c.file, &error);
        EXPECT_FALSE(t);
        EXPECT_NE(error.find(std::string("cook/broken/") + c.file + ".json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

}  // namespace
