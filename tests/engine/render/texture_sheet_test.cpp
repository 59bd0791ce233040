#include "engine/render/texture_sheet.h"

#include <memory>
#include <vector>

#include <gmock/gmock.h>

namespace Engine {
namespace {

struct CountingDevice : GraphicsDevice {
    void Upload(glm::ivec2 /*place*/, const Bitmap& /*bitmap*/) override { ++uploads; }
    void Draw(const RenderFrame& /*frame*/) override {}
    Bitmap ReadSurface() override { return {}; }

    int uploads = 0;
};

std::function<Bitmap(GraphicsDevice&)> Blank(glm::ivec2 size) {
    return [size](GraphicsDevice&) { return Bitmap(size.x, size.y); };
}

TEST(TextureSheet, RoomGivenBackIsTakenAgainWholeOrInPartsAndLetsItsPaintGo) {
    TextureSheet sheet;
    SheetSlot left;
    SheetSlot right;
    ASSERT_TRUE(sheet.Place(left, {64, 32}, Blank({64, 32})));
    auto paint = std::make_shared<int>();
    const std::weak_ptr<int> painter = paint;
    ASSERT_TRUE(sheet.Place(right, {64, 32}, [paint = std::move(paint)](GraphicsDevice&) { return Bitmap(64, 32); }));
    EXPECT_FALSE(painter.expired());
    const int rows = sheet.Rows();
    EXPECT_EQ(sheet.PixelsInUse(), 2 * 64 * 32);

    sheet.Free(right);
    EXPECT_FALSE(sheet.Holds(right));
    EXPECT_TRUE(painter.expired());
    sheet.Free(right);
    sheet.Free(left);
    EXPECT_EQ(sheet.PixelsInUse(), 0);

    // The two pieces make one room again, which takes one picture as wide as both, or a few smaller ones.
    SheetSlot wide;
    ASSERT_TRUE(sheet.Place(wide, {128, 32}, Blank({128, 32})));
    EXPECT_EQ(wide.corner, glm::ivec2(0));
    sheet.Free(wide);
    std::vector<SheetSlot> small(4);
    for (SheetSlot& slot : small) {
        ASSERT_TRUE(sheet.Place(slot, {32, 32}, Blank({32, 32})));
    }
    EXPECT_EQ(sheet.Rows(), rows);
    for (const SheetSlot& slot : small) {
        EXPECT_LT(slot.corner.x, 128);
        EXPECT_EQ(slot.corner.y, 0);
    }

    // A slot of an earlier generation gives nothing back in the new one.
    sheet.Clear();
    SheetSlot fresh;
    ASSERT_TRUE(sheet.Place(fresh, {16, 16}, Blank({16, 16})));
    sheet.Free(small[0]);
    EXPECT_TRUE(sheet.Holds(fresh));
    EXPECT_EQ(sheet.PixelsInUse(), 16 * 16);
}

TEST(TextureSheet, AnUploadSaysWhereItChangedTheDevice) {
    TextureSheet sheet;
    CountingDevice device;
    SheetSlot first;
    SheetSlot second;
    ASSERT_TRUE(sheet.Place(first, {10, 20}, Blank({10, 20})));
    EXPECT_EQ(sheet.Upload(device), std::nullopt) << "all of it is new to the device";

    ASSERT_TRUE(sheet.Place(second, {30, 40}, Blank({30, 40})));
    const auto sent = sheet.Upload(device);
    ASSERT_TRUE(sent.has_value());
    EXPECT_THAT(*sent, testing::ElementsAre(Rect{float(second.corner.x), float(second.corner.y), 30, 40}));
    EXPECT_THAT(sheet.Upload(device).value(), testing::IsEmpty());
    EXPECT_EQ(device.uploads, 2);

    // Those sent before one that goes stay sent; one in its room is sent there.
    const glm::ivec2 corner = first.corner;
    sheet.Free(first);
    ASSERT_TRUE(sheet.Place(first, {10, 20}, Blank({10, 20})));
    EXPECT_EQ(first.corner, corner);
    EXPECT_THAT(sheet.Upload(device).value(), testing::ElementsAre(Rect{float(corner.x), float(corner.y), 10, 20}));
    EXPECT_EQ(device.uploads, 3);

    CountingDevice other;
    EXPECT_EQ(sheet.Upload(other), std::nullopt);
    EXPECT_EQ(other.uploads, 2);
    sheet.Clear();
    ASSERT_TRUE(sheet.Place(first, {10, 20}, Blank({10, 20})));
    EXPECT_EQ(sheet.Upload(other), std::nullopt);

    // Once all that was sent has been given back, what comes next is sent in part, not afresh.
    sheet.Free(first);
    SheetSlot third;
    ASSERT_TRUE(sheet.Place(third, {8, 8}, Blank({8, 8})));
    EXPECT_THAT(sheet.Upload(other).value(),
                testing::ElementsAre(Rect{float(third.corner.x), float(third.corner.y), 8, 8}));
}

}  // namespace
}  // namespace Engine
