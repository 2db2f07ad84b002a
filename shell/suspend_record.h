// The suspend record: everything that makes the next frame what it would
// have been, written as plain text, one line per field of one table (a
// field's name, then its numbers, or its bytes in hex), closed by a check
// sum. Reading parses every line into a scratch record, bounds every number
// and checks the sum before anything of the game is touched.
#pragma once

#include <memory>
#include <string>

// Writes the record of the game as it stands between two frames.
std::string WriteSuspendRecord();

// A parsed record, applied only once it passed every test.
struct SuspendRecord;
struct SuspendRecordDeleter {
    void operator()(SuspendRecord* r) const;
};

// Parses and checks a record; null when it is damaged, *why says where.
std::unique_ptr<SuspendRecord, SuspendRecordDeleter> ParseSuspendRecord(const std::string& text, std::string* why);

// Lays an accepted record over the game that start-up set up: the state, the
// generator, the cursor, the fast-forward key, the monster picture and the
// music. The play clock goes on from the record's play time from now.
void ApplySuspendRecord(const SuspendRecord& r);
