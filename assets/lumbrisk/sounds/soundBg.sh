# The country house on a sunny afternoon: a flute's easy canter in G major over a plucked guitar,
# with a soft hand drum for the hoofbeats. The tune climbs (bar 1), turns to the meadow (bar 9) and comes home (bar 13).
source "$(dirname "${BASH_SOURCE[0]}")/../../common/sound-kit.sh"

metre 96 3 16

part flute -4 0.15
bars 1  "D5 G5 B5      | A5:2 G5       | E5 G5 A5      | B5:3"
bars 5  "D6 B5 G5      | A5 B5 A5      | G5 E5 D5      | D5:3"
bars 9  "E5 G5 C6      | B5:2 A5       | G5 A5 B5      | A5:3"
bars 13 "D6 C6 B5      | A5 G5 E5      | F#5 A5 F#5    | G5:2 -"

part pluck -9 -0.3
bars 1  "G3 B3+D4 B3+D4, | D3 F#3+A3 F#3+A3, | C3 E3+G3 E3+G3, | G3 B3+D4 B3+D4,"
bars 5  "G3 B3+D4 B3+D4, | D3 F#3+A3 F#3+A3, | C3 E3+G3 E3+G3, | D3 F#3+A3 F#3+A3,"
bars 9  "C3 E3+G3 E3+G3, | G3 B3+D4 B3+D4,   | E3 G3+B3 G3+B3, | D3 F#3+A3 F#3+A3,"
bars 13 "G3 B3+D4 B3+D4, | C3 E3+G3 E3+G3,   | D3 F#3+A3 F#3+A3, | G3 B3+D4 G3,"

# Hoofbeats at a walk: one, and-a, three.
part drum -16 0.4
bars 1  "G2 G2:.5, G2:.5, G2, | G2 G2:.5, G2:.5, G2, | G2 G2:.5, G2:.5, G2, | G2 G2:.5, G2:.5, G2,"
bars 5  "G2 G2:.5, G2:.5, G2, | G2 G2:.5, G2:.5, G2, | G2 G2:.5, G2:.5, G2, | G2 G2:.5, G2:.5, G2,"
bars 9  "G2 G2:.5, G2:.5, G2, | G2 G2:.5, G2:.5, G2, | G2 G2:.5, G2:.5, G2, | G2 G2:.5, G2:.5, G2,"
bars 13 "G2 G2:.5, G2:.5, G2, | G2 G2:.5, G2:.5, G2, | G2 G2:.5, G2:.5, G2, | G2 -:2"

loop "$1" 50
