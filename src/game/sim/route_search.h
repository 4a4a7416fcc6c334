// Cheapest routes over the floor, either from pass point to pass point or from tile to tile, as
// MyConfig::DEBUG_ROUTESEARCH chooses. A search's results last until the next one starts.
#pragma once

#include <cstdint>

#include "framework/base/ref.h"

namespace brix::game {

class Human;
class Mapchip;
class RouteNode;

class RouteSearch {
public:
    static constexpr int ROUTECOST_ROAD = 5;
    static constexpr bool DEBUG_ROUTESEARCH_LOG = false;

    static RouteSearch& GetInstance();

    void ClearNodeData();
    void ClearNodeData_pass();

    // Both drop the person's route and search for a new one. The first gives the node at which it reached the goal
    // tile, or null.
    RouteNode* RouteSearchMain2_pass(Human& person, const Mapchip& goal, RouteNode& startNode);
    void RouteSearchMain2(Human& person, Mapchip& start, const Mapchip& goal);
    // Both give the person the route just found, without its start; false when it does not lead back there.
    bool SetRouteData_pass(Human& person, const RouteNode& startNode, const RouteNode* goalNode);
    bool SetRouteData(Human& person, const Mapchip& start, const Mapchip& goal);

    // A passer-by stays out of the store.
    RouteNode* Search_main2_pass(const Mapchip& goal, RouteNode& startNode, bool isPasser);
    void Search_main2(const Mapchip& goal, Mapchip& start, bool isPasser);
    // Floods: every reachable node ends with its least cost.
    void Search_main1_pass(RouteNode& startNode);
    void Search_main1(Mapchip& start);

    // Marks the machines that nobody can walk to.
    void Set_notRouteFlag();
    // The cheapest tile that is reached but not done, or null.
    Ref<Mapchip> GetMinNode() const;
    void Debug_dispOut_movingData() {}

    // The clock before and after the last goal search, and the milliseconds between.
    static inline std::int64_t proc_time1 = 0;
    static inline std::int64_t proc_time2 = 0;
    static inline std::int64_t cal_procTime = 0;
    // How far the last copy of a route got.
    static inline int error_line = 0;
    static inline int loop_cnt = 0;
};

}  // namespace brix::game
