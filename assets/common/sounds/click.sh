# A dial's tick: a pawl dropping into its notch, over a little wooden body.
source "$(dirname "${BASH_SOURCE[0]}")/../sound-kit.sh"

effect "$1" 0.09 'y = 0.25 * ring(0.52, 0.011) + 0.3 * ring(1.37, 0.006) + 0.2 * ring(2.45, 0.004) + 0.3 * air(3000, 1) * exp(-t / 0.003)' lowpass 6000
