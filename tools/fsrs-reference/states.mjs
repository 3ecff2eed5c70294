// Writes the table of review sequences that the memory model's tests replay:
// for every review of every sequence, the state ts-fsrs gives after it.
//
//   node states.mjs OUT.tsv
//
// The scheduler is the package's own with fuzz off, the short-term formula on
// and no learning steps: Tikora schedules in whole days, and a second answer
// on the same day is a same-day review, not a learning step in minutes.
// The sequences come from a fixed seed, so the table is the same on every run.

import { writeFileSync } from 'node:fs'
import { createEmptyCard, fsrs, Rating } from 'ts-fsrs'

const out = process.argv[2]
if (!out) {
  console.error('usage: node states.mjs OUT.tsv')
  process.exit(2)
}

// A small generator of our own, so the table does not depend on Math.random.
let seed = 20261218
function random() {
  seed = (seed * 1103515245 + 12345) % 2147483648
  return seed / 2147483648
}
const pick = (items) => items[Math.floor(random() * items.length)]

const retentions = [0.9, 0.9, 0.8, 0.85, 0.95, 0.97]
const dayMs = 24 * 60 * 60 * 1000

// Days to the next review: same-day reviews, short gaps, long gaps.
function gap() {
  const u = random()
  if (u < 0.25) return 0
  if (u < 0.7) return 1 + Math.floor(random() * 10)
  if (u < 0.95) return 10 + Math.floor(random() * 90)
  return 100 + Math.floor(random() * 900)
}

// Tikora's answers are right or wrong (Good or Again); a share of the
// sequences uses all four grades so that every formula is compared.
function grade(allFour) {
  if (!allFour) return random() < 0.3 ? Rating.Again : Rating.Good
  return pick([Rating.Again, Rating.Hard, Rating.Good, Rating.Easy])
}

const lines = [
  ['sequence', 'review', 'retention', 'elapsed_days', 'grade', 'retrievability', 'difficulty',
    'stability', 'interval'].join('\t'),
]
const round = (x) => x.toFixed(10)

for (let sequence = 0; sequence < 300; sequence++) {
  const retention = pick(retentions)
  const scheduler = fsrs({
    request_retention: retention,
    enable_fuzz: false,
    enable_short_term: true,
    learning_steps: [],
    relearning_steps: [],
  })
  const allFour = sequence % 4 === 3
  const length = 1 + Math.floor(random() * 14)
  // Each review at some hour of its UTC day, so calendar days and 24-hour
  // periods differ.
  let day = Date.UTC(2026, 0, 1)
  let card = createEmptyCard(new Date(day))
  for (let review = 0; review < length; review++) {
    const elapsed = review === 0 ? 0 : gap()
    day += elapsed * dayMs
    const now = new Date(day + Math.floor(random() * 23) * 3600 * 1000)
    const r = review === 0 ? 1 : scheduler.forgetting_curve(elapsed, card.stability)
    const g = grade(allFour)
    card = scheduler.next(card, now, g).card
    lines.push([sequence, review, retention, elapsed, g, round(r), round(card.difficulty),
      round(card.stability), card.scheduled_days].join('\t'))
  }
}

writeFileSync(out, lines.join('\n') + '\n')
console.log(`${out}: ${lines.length - 1} reviews`)
