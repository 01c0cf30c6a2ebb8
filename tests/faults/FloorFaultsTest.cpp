/*
 * Runs each floor scenario through the inherited fault loop, built by a factory rather than passed
 * as one object, and hands the result to a shared check; the list synchronisation runs twice, with
 * the write-ahead log flag off and on.
 */
#include <cstdio>

#include "FaultLoop.h"
#include "FloorScenarios.h"

namespace {

class FloorFaults : public faults::FaultLoop {
 protected:
  void Expect(const faults::LoopResult& result) {
    RecordProperty("fault_points", result.faultPoints);
    std::printf("fault points %d, failed calls %d\n", result.faultPoints, result.failedCalls);
    // A loop whose faults never made a call fail would prove nothing, so zero failed calls fails
    // the test.
    EXPECT_GT(result.failedCalls, 0) << "no fault reached the write";
  }
};

TEST_F(FloorFaults, AddingAFloor) { Expect(Run(faults::MakeAddFloor, false)); }

TEST_F(FloorFaults, DeletingAFloor) { Expect(Run(faults::MakeDeleteFloor, false)); }

TEST_F(FloorFaults, SynchronisingTheFloorList) { Expect(Run(faults::MakeFloorListSync, false)); }

TEST_F(FloorFaults, SynchronisingTheFloorListWithWriteAheadLog) { Expect(Run(faults::MakeFloorListSync, true)); }

TEST_F(FloorFaults, RegisteringFloors) { Expect(Run(faults::MakeFloorRegistration, false)); }

}  // namespace
