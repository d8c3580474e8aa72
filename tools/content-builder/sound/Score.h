#pragma once

#include "sound/Instrument.h"

#include <map>
#include <string>

namespace mq::builder {

struct Note {
    /// Seconds.
    double start;
    double length;
    /// Semitones; 69 is the A of 440 Hz.
    int key;
    double strength;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    double gain;
    /// From -1, left, to 1, right.
    double pan;
};

/// One effect or piece of music, with every note spelled out.
struct Score {
    std::vector<Track> tracks;
    double reverb = 0;
    /// Hertz; what lies below is taken out of the finished sound. 0 keeps it whole.
    double lowCut = 0;
    /// Seconds; 0 for a sound that plays once.
    double loopLength = 0;
};

/// The scores of one pack by name, from the JSON texts of the pack and of the instruments. Throws for a mistake.
std::map<std::string, Score> readScores(const std::string& pack, const std::string& instruments);

} // namespace mq::builder
