/*
 * Reads a pack's JSON into scores, turning words such as "C4", "x" or "*" into notes timed in
 * seconds. The chords of a sound are read first, because they decide both its length and the
 * meaning of chord words: a sound with chords is a loop of one bar a chord, and its tracks repeat
 * to fill it, while one without chords plays once. Mistakes are thrown as exceptions, and
 * readScores() adds the name of the sound to those found inside one.
 */
#include "sound/Score.h"

#include <cmath>
#include <fmt/format.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

namespace mq::builder {

namespace {

using Json = nlohmann::json;
using Chord = std::vector<int>;

constexpr int OCTAVE = 12;
constexpr int BEATS_PER_BAR = 4;
constexpr int DRUM_KEY = 69;
constexpr double SOFT_STRENGTH = 0.45;

std::vector<std::string> wordsOf(const std::string& text)
{
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// A misspelt key would otherwise fall back to its default without a word.
void allowKeys(const Json& object, const std::string& allowed)
{
    for (const auto& [key, value] : object.items())
        if (std::ranges::count(wordsOf(allowed), key) == 0)
            throw std::runtime_error(fmt::format("unknown key '{}'", key));
}

/// A number, or [from, to, time].
Sweep readSweep(const Json& layer, const char* key, const Sweep& fallback)
{
    // Has to come before the lookup, as operator[] on a const JSON object requires that the key
    // exists.
    if (!layer.contains(key))
        return fallback;
    const Json& value = layer[key];
    // A plain number starts and ends at the same value, so it stays constant. An array of fewer
    // than three elements makes at() throw.
    return value.is_array() ? Sweep{value.at(0), value.at(1), value.at(2)} : Sweep{value, value};
}

Layer readLayer(const Json& json)
{
    static const std::map<std::string, Wave> WAVES = {{"sine", Wave::Sine},
                                                      {"triangle", Wave::Triangle},
                                                      {"saw", Wave::Saw},
                                                      {"square", Wave::Square},
                                                      {"noise", Wave::Noise}};
    allowKeys(json, "wave gain attack decay release pitch fmRatio fmDepth vibratoRate vibratoDepth lowpass highpass "
                    "resonance");
    const auto wave = WAVES.find(json.value("wave", "sine"));
    // Reached only when "wave" is present, since the default "sine" is in the map; the lookup in
    // the message relies on that.
    if (wave == WAVES.end())
        throw std::runtime_error("unknown wave " + json["wave"].dump());

    const Layer usual;
    // The values are matched to the fields of Layer by position, so a change in the order there
    // has to be repeated here.
    return {wave->second,
            json.value("gain", usual.gain),
            json.value("attack", usual.attack),
            json.value("decay", usual.decay),
            json.value("release", usual.release),
            readSweep(json, "pitch", usual.pitch),
            json.value("fmRatio", usual.fmRatio),
            readSweep(json, "fmDepth", usual.fmDepth),
            json.value("vibratoRate", usual.vibratoRate),
            json.value("vibratoDepth", usual.vibratoDepth),
            readSweep(json, "lowpass", usual.lowpass),
            readSweep(json, "highpass", usual.highpass),
            json.value("resonance", usual.resonance)};
}

/// "C4", "F#3", "Bb5".
int keyOf(const std::string& name)
{
    // The position of a letter in the string is its semitone above C, with blanks for the black
    // keys: "A4" gives (4 + 1) * 12 + 9 = 69, and "F#3" gives 48 + 5 + 1 = 54. `name` must not be
    // empty, which wordsOf() ensures.
    const std::size_t letter = std::string_view("C D EF G A B").find(name.front());
    const int accidental = name.size() != 3 ? 0 : name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    if (letter == std::string_view::npos || name.size() != (accidental ? 3 : 2) || !std::isdigit(name.back()))
        throw std::runtime_error(fmt::format("'{}' is not a note", name));
    return (name.back() - '0' + 1) * OCTAVE + static_cast<int>(letter) + accidental;
}

// Reads one sound. It keeps references to both JSON documents, so it must not outlive them.
class ScoreReader {
public:
    ScoreReader(const Json& json, const Json& instruments)
        : _json(json), _instruments(instruments), _beat(60 / json.value("tempo", 60.0))
    {
        allowKeys(json, "tempo chords reverb lowCut tracks");
        for (const std::string& chord : json.value("chords", std::vector<std::string>())) {
            _chords.emplace_back();
            std::ranges::transform(wordsOf(chord), std::back_inserter(_chords.back()), keyOf);
        }
    }

    Score read() const
    {
        Score score{{}, _json.value("reverb", 0.0), _json.value("lowCut", 0.0), loopBeats() * _beat};
        for (const Json& track : _json.at("tracks")) {
            allowKeys(track, "instrument notes step at transpose gain pan");
            // A string names a shared instrument, and at() throws for an unknown one; otherwise
            // the layers are written out in the track itself.
            const Json& named = track.at("instrument");
            Instrument instrument;
            for (const Json& layer : named.is_string() ? _instruments.at(named.get<std::string>()) : named)
                instrument.push_back(readLayer(layer));
            score.tracks.push_back({instrument, readNotes(track), track.value("gain", 1.0), track.value("pan", 0.0)});
        }
        return score;
    }

private:
    double loopBeats() const { return static_cast<double>(_chords.size()) * BEATS_PER_BAR; }

    /// One word a step; in a loop, repeated to fill it.
    std::vector<std::string> readSteps(const Json& track, double step) const
    {
        // Iterating over a single JSON string yields that string once, so "notes" may be one line
        // or a list of lines.
        const Json lines = track.value("notes", Json("x"));
        std::vector<std::string> steps;
        for (const Json& line : lines)
            std::ranges::move(wordsOf(line), std::back_inserter(steps));
        // Bar lines are only for the eye and must go before the steps are counted.
        std::erase(steps, "|");
        if (_chords.empty())
            return steps;

        // Two chords with a step of 0.5 make 8 / 0.5 = 16 steps: a pattern of 4 is played four
        // times, and one of 6 is refused. Rounding absorbs the error of steps that have no exact
        // binary value.
        const auto total = static_cast<std::size_t>(std::lround(loopBeats() / step));
        const std::size_t pattern = steps.size();
        if (pattern == 0 || total % pattern != 0)
            throw std::runtime_error(fmt::format("{} steps do not fill a loop of {}", pattern, total));
        while (steps.size() < total)
            steps.push_back(steps[steps.size() - pattern]);
        return steps;
    }

    std::vector<Note> readNotes(const Json& track) const
    {
        const double step = track.value("step", 1.0);
        const std::vector<std::string> steps = readSteps(track, step);
        std::vector<Note> notes;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // A "-" is counted by the note before it, so one that follows a rest is silent.
            if (steps[i] == "." || steps[i] == "-")
                continue;
            // With a step of 0.5, "C4 - - ." holds for 3 steps, or 1.5 beats. A hold ends with the
            // list and does not carry over to the start of a loop.
            std::size_t held = 1;
            while (i + held < steps.size() && steps[i + held] == "-")
                ++held;
            const double beat = track.value("at", 0.0) + static_cast<double>(i) * step;
            for (const int key : keysOf(steps[i], beat))
                notes.push_back({beat * _beat, static_cast<double>(held) * step * _beat,
                                 key + track.value("transpose", 0), steps[i] == "o" ? SOFT_STRENGTH : 1});
        }
        return notes;
    }

    Chord keysOf(const std::string& word, double beat) const
    {
        if (word == "x" || word == "o")
            return {DRUM_KEY};
        const bool isChordTone = word.size() == 1 && word[0] >= '1' && word[0] <= '9';
        // Without chords, "*" and digits reach keyOf(), which throws for them.
        if (_chords.empty() || (word != "*" && !isChordTone))
            return {keyOf(word)};

        // The bar number wraps round the progression: with two chords, beat 9 lies in bar 2 and
        // takes the first chord again.
        const Chord& chord = _chords[static_cast<std::size_t>(beat / BEATS_PER_BAR) % _chords.size()];
        // An empty chord is a silent bar; returning it here also keeps the modulo below from
        // dividing by zero.
        if (word == "*" || chord.empty())
            return chord;
        // Digits beyond the size of the chord climb by octaves: in a chord of three, "5" is the
        // second tone, one octave up.
        const auto tone = static_cast<std::size_t>(word[0] - '1');
        return {chord[tone % chord.size()] + OCTAVE * static_cast<int>(tone / chord.size())};
    }

    const Json& _json;
    const Json& _instruments;
    double _beat;
    std::vector<Chord> _chords;
};

} // namespace

std::map<std::string, Score> readScores(const std::string& pack, const std::string& instruments)
{
    const Json sounds = Json::parse(pack);
    const Json instrumentsByName = Json::parse(instruments);
    std::map<std::string, Score> scores;
    for (const auto& [name, sound] : sounds.items()) {
        try {
            scores[name] = ScoreReader(sound, instrumentsByName).read();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("sound '{}': {}", name, error.what()));
        }
    }
    return scores;
}

} // namespace mq::builder
