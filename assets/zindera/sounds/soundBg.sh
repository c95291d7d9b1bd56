# The glade at dusk: a harp rippling up and down in F Lydian, glass bells above, a slow pad beneath.
# Sixteen bars: the first eight rise and settle on C, the next eight climb further and turn back home.
source "$(dirname "${BASH_SOURCE[0]}")/../../common/sound-kit.sh"

metre 72 4 16

part pluck -4 -0.25
bars 1  "F3:.5 C4:.5 E4:.5 A4:.5 C5:.5 A4:.5 E4:.5 C4:.5 | F3:.5 D4:.5 G4:.5 B4:.5 D5:.5 B4:.5 G4:.5 D4:.5"
bars 3  "E3:.5 B3:.5 D4:.5 G4:.5 B4:.5 G4:.5 D4:.5 B3:.5 | A2:.5 E3:.5 A3:.5 C4:.5 E4:.5 C4:.5 A3:.5 E3:.5"
bars 5  "F3:.5 C4:.5 E4:.5 A4:.5 C5:.5 A4:.5 E4:.5 C4:.5 | F3:.5 D4:.5 G4:.5 B4:.5 D5:.5 B4:.5 G4:.5 D4:.5"
bars 7  "D3:.5 A3:.5 C4:.5 F4:.5 A4:.5 F4:.5 C4:.5 A3:.5 | E3:.5 G3:.5 C4:.5 E4:.5 G4:.5 E4:.5 C4:.5 G3:.5"
bars 9  "D3:.5 A3:.5 C4:.5 F4:.5 A4:.5 F4:.5 C4:.5 A3:.5 | E3:.5 B3:.5 D4:.5 G4:.5 B4:.5 G4:.5 D4:.5 B3:.5"
bars 11 "F3:.5 C4:.5 E4:.5 A4:.5 C5:.5 A4:.5 E4:.5 C4:.5 | G2:.5 D3:.5 G3:.5 B3:.5 D4:.5 B3:.5 G3:.5 D3:.5"
bars 13 "A2:.5 E3:.5 G3:.5 C4:.5 E4:.5 C4:.5 G3:.5 E3:.5 | B2:.5 D3:.5 G3:.5 B3:.5 D4:.5 B3:.5 G3:.5 D3:.5"
bars 15 "F3:.5 C4:.5 E4:.5 A4:.5 C5:.5 A4:.5 E4:.5 C4:.5 | F3:.5 D4:.5 G4:.5 B4:.5 D5:.5 B4:.5 G4:.5 D4:.5,"

part bell -8 0.3
bars 1  "-:2 E5 A5      | B5:3 A5        | G5:2 D5:2      | E5:4"
bars 5  "-:2 E5 A5      | B5:2 D6:2      | C6:1.5 A5:.5 F5:2 | G5:4"
bars 9  "-:1 F5 A5 C6   | B5:2 G5:2      | A5:1.5 C6:.5 E6:2 | D6:2 B5:2"
bars 13 "C6:2 E5:2      | D5:2 G5:2      | A5:4           | B5:2, -:2"

part pad -13 0
bars 1  "F2+C3+E3:4 | F2+B2+D3:4 | E2+B2+D3:4 | A2+C3+E3:4 | F2+C3+E3:4 | F2+B2+D3:4 | D2+A2+C3:4 | E2+G2+C3:4"
bars 9  "D2+A2+C3:4 | E2+B2+D3:4 | F2+C3+E3:4 | G2+B2+D3:4 | A2+C3+G3:4 | B2+D3+G3:4 | F2+C3+E3:4 | F2+B2+D3:4"

# Fireflies: a few high, soft chimes.
part bell -17 -0.6
bars 3  "-:3 E6:1, | -:4 | -:2 B6:2, | -:4"
bars 11 "-:3 A6:1, | -:4 | -:1 G6:1, -:2 | -:4"

loop "$1" 65
