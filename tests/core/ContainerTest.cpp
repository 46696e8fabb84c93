/*
 * Pins down how the container builds, shares and reports its entries. Tests register ready-made
 * objects or factories under a type's short name or an explicit string key, then resolve them and
 * check the pointer, the factory's run count or the captured log. A factory receives the container
 * itself, so one resolve can nest inside another; the cycle and depth-first tests depend on that.
 */
#include "core/Container.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Game::Services {
// Id tells instances apart where a test has to know which registration supplied the object.
struct ServiceTasks {
    int Id = 0;
};
struct ModelBuilding {};
} // namespace Game::Services

namespace {

using Game::Container;
using Game::Services::ModelBuilding;
using Game::Services::ServiceTasks;

TEST(ContainerTest, TypedKeysAreShortNamesAndListsAddBrackets) {
    EXPECT_EQ(Container::ShortTypeName<ServiceTasks>(), "ServiceTasks");
    // The element's namespace and the vector wrapper both drop out of the key, and the brackets
    // keep a list from colliding with its element type.
    EXPECT_EQ(Container::ShortTypeName<std::vector<ModelBuilding>>(), "ModelBuilding[]");
    EXPECT_EQ(Container::ShortTypeName<int>(), "int");
}

TEST(ContainerTest, FactoryRunsOnceOnFirstResolve) {
    Container c;
    int runs = 0;
    c.Register<ServiceTasks>([&](Container&) {
        ++runs;
        return std::make_shared<ServiceTasks>();
    });
    // Checked before the first Resolve, as registering alone must not run the factory.
    EXPECT_EQ(runs, 0);
    auto a = c.Resolve<ServiceTasks>();
    auto b = c.Resolve<ServiceTasks>();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(a.get(), b.get());
}

TEST(ContainerTest, MissingKeysWarnWithTheGamesOwnText) {
    Testing::LogCapture log;
    Container c;
    EXPECT_EQ(c.Resolve<ServiceTasks>(), nullptr);
    EXPECT_EQ(c.Resolve<int>("SessionNumber"), nullptr);
    // Asserted, not just expected, because the lines below index the log and would read past its
    // end if a warning were missing.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].Text, "Can't resolve ServiceTasks");
    EXPECT_EQ(log.Lines()[1].Text, "Can't get param SessionNumber");
    EXPECT_EQ(log.Lines()[0].Level, Game::Utils::LogLevel::Warning);
}

TEST(ContainerTest, SecondRegistrationWinsAndFirstInstanceIsNeverHandedOut) {
    Container c;
    auto first = std::make_shared<ServiceTasks>(ServiceTasks{1});
    c.Register<ServiceTasks>("Tasks", first);
    c.Register<ServiceTasks>("Tasks", [](Container&) { return std::make_shared<ServiceTasks>(ServiceTasks{2}); });
    // An Id of 1 would mean the ready-made object had survived the second registration under the
    // same key.
    EXPECT_EQ(c.Resolve<ServiceTasks>("Tasks")->Id, 2);
}

TEST(ContainerTest, FactoryReturningNothingIsAskedAgainWithoutWarning) {
    Testing::LogCapture log;
    Container c;
    int runs = 0;
    c.Register<ServiceTasks>([&](Container&) -> std::shared_ptr<ServiceTasks> {
        ++runs;
        // The first resolve makes runs 1 and yields null, the second makes it 2 and yields an
        // object, and the third reuses that object, so runs stays 2.
        return runs < 2 ? nullptr : std::make_shared<ServiceTasks>();
    });
    EXPECT_EQ(c.Resolve<ServiceTasks>(), nullptr);
    EXPECT_NE(c.Resolve<ServiceTasks>(), nullptr);
    EXPECT_NE(c.Resolve<ServiceTasks>(), nullptr);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(ContainerTest, ListAndElementAreDifferentEntries) {
    Container c;
    c.Register<ModelBuilding>();
    c.Register<std::vector<ModelBuilding>>();
    EXPECT_NE(c.Resolve<ModelBuilding>(), nullptr);
    EXPECT_NE(c.Resolve<std::vector<ModelBuilding>>(), nullptr);
}

TEST(ContainerTest, WrongTypeIsACastError) {
    Container c;
    c.Register<int>("SessionNumber", std::make_shared<int>(3));
    // The key exists here, so a type mismatch throws instead of giving the null and warning of a
    // missing key.
    EXPECT_THROW(c.Resolve<float>("SessionNumber"), std::bad_any_cast);
}

TEST(ContainerTest, FactoryCycleIsReportedByKeyInsteadOfRecursing) {
    Container c;
    c.Register<ServiceTasks>([](Container& self) {
        // Leads into the other factory, which asks for ServiceTasks again while this one is still
        // running.
        self.Resolve<ModelBuilding>();
        return std::make_shared<ServiceTasks>();
    });
    c.Register<ModelBuilding>([](Container& self) {
        self.Resolve<ServiceTasks>();
        return std::make_shared<ModelBuilding>();
    });
    try {
        c.Resolve<ServiceTasks>();
        // FAIL records the failure and returns without throwing a logic_error, so the handler
        // below can't mistake it for the cycle report.
        FAIL() << "expected a cycle report";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("ServiceTasks"), std::string::npos);
    }
}

TEST(ContainerTest, FactoriesMayResolveOtherEntriesDepthFirst) {
    Container c;
    std::vector<std::string> order;
    c.Register<ModelBuilding>([&](Container&) {
        order.push_back("ModelBuilding");
        return std::make_shared<ModelBuilding>();
    });
    c.Register<ServiceTasks>([&](Container& self) {
        order.push_back("ServiceTasks begins");
        self.Resolve<ModelBuilding>();
        order.push_back("ServiceTasks ends");
        return std::make_shared<ServiceTasks>();
    });
    c.Register<int>("Ready", std::make_shared<int>(1));
    c.Resolve<ServiceTasks>();
    // Already built inside the ServiceTasks factory, so this adds no second "ModelBuilding" to
    // order.
    c.Resolve<ModelBuilding>();
    c.Resolve<int>("Ready");
    EXPECT_EQ(order, (std::vector<std::string>{"ServiceTasks begins", "ModelBuilding", "ServiceTasks ends"}));
    // The creation order lists each factory once, as it starts; an object
    // registered ready-made was never created here.
    EXPECT_EQ(c.CreationOrder(), (std::vector<std::string>{Container::ShortTypeName<ServiceTasks>(),
                                                           Container::ShortTypeName<ModelBuilding>()}));
}

} // namespace
