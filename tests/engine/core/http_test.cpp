/*
 * Uses a responder that has its answer ready at once to show that callbacks still wait for a frame
 * to run. Code after a Get can therefore rely on its callback not having run yet.
 */
#include "engine/core/http.h"

#include <gmock/gmock.h>

#include "support/frames.h"

namespace Engine {
namespace {

TEST(Http, AnswersInALaterFrameEvenWhenTheClientAnswersAtOnce) {
    Http::InstallResponder([](const HttpRequest& request) { return HttpResponse{request.url == "good" ? 200 : 404}; });
    std::vector<bool> answers;
    Http::Get("good", [&](const HttpResponse& first) {
        answers.push_back(first.Succeeded());
        // This request is made while answers are being delivered, and its own answer has to wait
        // for the next frame, hence the second RunFrames.
        Http::Get("bad", [&](const HttpResponse& second) { answers.push_back(second.Succeeded()); });
    });
    EXPECT_TRUE(answers.empty());
    Testing::RunFrames();
    EXPECT_THAT(answers, testing::ElementsAre(true));
    Testing::RunFrames();
    EXPECT_THAT(answers, testing::ElementsAre(true, false));
}

}  // namespace
}  // namespace Engine
