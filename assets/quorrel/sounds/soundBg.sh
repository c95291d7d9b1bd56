# The temple: a breathy flute over a drone, a soft drum and dripping water. In D, Dorian at first, darkening at bar 9.
source "$(dirname "${BASH_SOURCE[0]}")/../../common/sound-kit.sh"

metre 72 4 16

part flute -3.5 0.05
bars 1  "-:4                    | -:3 A4:.5 C5:.5       | D5:2.5 C5:.5 A4            | G4:1.5 A4:.5 E4:1.5 -:.5"
bars 5  "- F4:.5 G4:.5 A4:1.5 C5:.5 | B4:1.5 A4:.5 G4:2 | A4:3 -                     | -:3 A4:.5 D5:.5"
bars 9  "F5:2 E5:.5 D5:1.5      | C5:1.5 D5:.5 A4:2     | - G4:.5 A4:.5 D5:1.5 C5:.5 | A4:3 -"
bars 13 "F4 G4:.5 A4:.5 D5:2    | C5 G4:1.5 F4:.5 E4    | D4:4                       | -:4"

# The drone, and the harmony above it.
part pad -10 -0.1
bars 1  "D2+A2:4  | D3+A2:4 | D2+A2:4 | C3+G2:4 | D2+A2:4  | D3+G2:4 | D2+A2:4 | D3+A2:4"
bars 9  "Bb2+F2:4 | C3+F2:4 | D3+G2:4 | E3+A2:4 | Bb2+F2:4 | C3+G2:4 | D2+A2:4 | D3+A2:4"
part pad -15 0.4
bars 3  "F3:4 | E3:4 | F3:4  | B3:4 | F3:4"
bars 9  "D4:4 | A3:4 | Bb3:4 | C4:4 | D4:4 | E3:4 | F3:4"

# Wooden bars answer while the flute takes breath, and walk beside it in the second half.
part marimba -7 -0.45
bars 1  "D4 -:.5 A3:.5, D4:.5 F4:.5, E4 | D4:1.5 A3:2.5,"
bars 7  "-:2 F4:.5 E4:.5, D4:.5 C4:.5,  | D4:1.5 A3:2.5,"
bars 9  "Bb3:1.5 F4:1.5, D4, | A3:1.5 F4:1.5, C4, | G3:1.5 D4:1.5, Bb3, | A3:1.5 E4:.5, G4:.5 E4:.5, C4"
bars 15 "-:2 A4:.5, G4:.5, F4, | A4:1.5 E4:1.5, C4,"

part drum -4 0
step="D2:1.5 D2:.5, A2:2,"
turn="D2:1.5 D2:.5, A2, D3:.5, A2:.5,"
bars 1 "$step | $step | $step | $turn | $step | $step | $step | $turn"
bars 9 "$step | $turn | $step | $turn | $step | $step | D2:4  | -:3 A2:.5, A2:.5,"

part drip -11 0.8
bars 1  "-:2.7 D6:1.3"
bars 7  "-:1.2 A5:.6 F6:2.2,"
bars 12 "-:3.3 E6:.7"
bars 16 "-:.8 C6:3.2"
part drip -13 -0.8
bars 2  "-:2.2 A6:1.8"
bars 5  "-:.4 F6:3.6"
bars 8  "-:2.4 D6:1.6"
bars 16 "-:2.1 G6:.4 D6:1.5,"

loop "$1" 80
