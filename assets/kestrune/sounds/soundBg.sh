# The office after hours: a marimba that runs on like a clock in B minor, a cool pad under it, a glass bell above,
# and a soft tick on every beat. The chords go round four times; bar 9 turns darker, bar 13 comes home.
source "$(dirname "${BASH_SOURCE[0]}")/../../common/sound-kit.sh"

metre 104 4 16

part marimba -4 -0.25
bars 1  "B3:.5 F#4:.5 D4:.5 F#4:.5 B4:.5 F#4:.5 D4:.5 F#4:.5 | G3:.5 D4:.5 B3:.5 D4:.5 G4:.5 D4:.5 B3:.5 D4:.5"
bars 3  "D4:.5 A4:.5 F#4:.5 A4:.5 D5:.5 A4:.5 F#4:.5 A4:.5 | A3:.5 E4:.5 C#4:.5 E4:.5 A4:.5 E4:.5 C#4:.5 E4:.5"
bars 5  "B3:.5 F#4:.5 D4:.5 F#4:.5 B4:.5 F#4:.5 D4:.5 F#4:.5 | G3:.5 D4:.5 B3:.5 D4:.5 G4:.5 D4:.5 B3:.5 D4:.5"
bars 7  "D4:.5 A4:.5 F#4:.5 A4:.5 D5:.5 A4:.5 F#4:.5 A4:.5 | A3:.5 E4:.5 C#4:.5 E4:.5 A4:.5 E4:.5 C#4:.5 E4:.5"
bars 9  "E4:.5 B4:.5 G4:.5 B4:.5 E5:.5 B4:.5 G4:.5 B4:.5 | G3:.5 D4:.5 B3:.5 D4:.5 G4:.5 D4:.5 B3:.5 D4:.5"
bars 11 "D4:.5 A4:.5 F#4:.5 A4:.5 D5:.5 A4:.5 F#4:.5 A4:.5 | F#3:.5 C#4:.5 A#3:.5 C#4:.5 F#4:.5 C#4:.5 A#3:.5 C#4:.5"
bars 13 "B3:.5 F#4:.5 D4:.5 F#4:.5 B4:.5 F#4:.5 D4:.5 F#4:.5 | G3:.5 D4:.5 B3:.5 D4:.5 G4:.5 D4:.5 B3:.5 D4:.5"
bars 15 "D4:.5 A4:.5 F#4:.5 A4:.5 D5:.5 A4:.5 F#4:.5 A4:.5 | F#3:.5 C#4:.5 A#3:.5 C#4:.5 F#4:.5 C#4:.5 A#3:.5 C#4:.5"

part pad -10 0.1
bars 1  "B2+F#3:4 | G2+D3:4 | D3+A3:4 | A2+E3:4 | B2+F#3:4 | G2+D3:4 | D3+A3:4 | A2+E3:4"
bars 9  "E3+B3:4  | G2+D3:4 | D3+A3:4 | F#2+C#3:4 | B2+F#3:4 | G2+D3:4 | D3+A3:4 | F#2+C#3:4"

# The bell comes in with the second round.
part bell -13 0.4
bars 5  "F#5:2 E5 D5 | B4:4 | A4:2 D5:2 | C#5:4"
bars 9  "B5:2 A5 G5 | D5:4 | F#5:2 A5:2 | A#5:4"
bars 13 "F#5:2 E5 D5 | B4:4 | A4:2 C#5:2 | F#5:4,"

# The tick of the wall clock.
part drum -22 -0.5
bars 1  "B4, B4, B4, B4, | B4, B4, B4, B4, | B4, B4, B4, B4, | B4, B4, B4, B4,"
bars 5  "B4, B4, B4, B4, | B4, B4, B4, B4, | B4, B4, B4, B4, | B4, B4, B4, B4,"
bars 9  "B4, B4, B4, B4, | B4, B4, B4, B4, | B4, B4, B4, B4, | B4, B4, B4, B4,"
bars 13 "B4, B4, B4, B4, | B4, B4, B4, B4, | B4, B4, B4, B4, | B4, B4, B4, B4,"

loop "$1" 55
