# The cellar and the workshop: a slow plucked string in A minor over a cold drone, a far-off bell and dripping water.
# The tune climbs out of the dark (bar 1), rises towards daylight (bar 9) and settles again (bar 13).
source "$(dirname "${BASH_SOURCE[0]}")/../../common/sound-kit.sh"

metre 66 4 16

part pluck -4 0.1
bars 1  "A3:.5 E4:.5 A4:.5 C5:.5 B4 A4   | G4:.5 E4:.5 D4 E4:2           | F4:.5 A4:.5 C5:.5 E5:.5 D5 C5 | B4:1.5 G4:.5 E4:2"
bars 5  "A3:.5 E4:.5 A4:.5 C5:.5 E5:1.5 D5:.5 | C5 B4 G4:2          | F4:.5 G4:.5 A4 D5 C5          | B4 G#4 A4:2"
bars 9  "C5:.5 E5:.5 G5 F5 E5            | D5:1.5 C5:.5 B4:2             | A4:.5 C5:.5 E5 D5 C5          | B4 E4 G#4:2"
bars 13 "A4 - E5:.5, D5:.5, C5           | B4 A4 F4:2                    | E4 G#4 B4 D5                  | C5 B4 A4:2"

# The drone under it, a fifth in each chord.
part pad -12 -0.2
bars 1  "A2+E3:4 | G2+D3:4 | F2+C3:4 | E2+B2:4 | A2+E3:4 | C3+G3:4 | D3+A3:4 | E2+B2:4"
bars 9  "C3+G3:4 | G2+D3:4 | A2+E3:4 | E2+B2:4 | F2+C3:4 | D3+A3:4 | E2+B2:4 | A2+E3:4"

# A bell somewhere above, at the end of each phrase.
part bell -13 0.5
bars 4  "-:2 E5:2,"
bars 8  "-:2 A5:2,"
bars 12 "-:2 B5:2,"
bars 16 "-:2 A5:2,"

# Water dripping in the cellar, never quite in time.
part drip -11 -0.55
bars 1  "-:1.5 E6:.5, -:2 | -:3 B5,      | -:2.5 E6:.5, -  | -:4"
bars 5  "- C6:.5, -:2.5   | -:3.5 A5:.5, | -:4             | -:1.5 E6:.5, -:2"
bars 9  "-:3 G5,          | -:4          | -:.5 E6:.5, -:3 | -:2.5 B5:.5, -"
bars 13 "-:4              | - D6:.5, -:2.5 | -:3.5 A5:.5,  | -:4"

loop "$1" 75
