// Writes the review log that the parameter fit is checked on, and what the
// reference optimizer (@open-spaced-repetition/binding, fsrs-rs) reaches on it.
//
//   node fit.mjs LOG.tsv REFERENCE.tsv
//
// The log is a simulated candidate whose memory follows FSRS with parameters
// of its own (not the defaults), answering right or wrong as its recall falls
// out; it reviews near its due dates, late or early at times, and answers a
// question again on the same day after a wrong answer now and then. The
// reference is the fitted parameters and their log loss, both over every
// review that is not on the same day as the one before.

import { writeFileSync } from 'node:fs'
import {
  computeParameters,
  FSRSBinding,
  FSRSBindingItem,
  FSRSBindingReview,
} from '@open-spaced-repetition/binding'
import { default_w, FSRSAlgorithm } from 'ts-fsrs'

const [logFile, referenceFile] = process.argv.slice(2)
if (!logFile || !referenceFile) {
  console.error('usage: node fit.mjs LOG.tsv REFERENCE.tsv')
  process.exit(2)
}

let seed = 4711
function random() {
  seed = (seed * 1103515245 + 12345) % 2147483648
  return seed / 2147483648
}

// The candidate's own memory: remembers a first right answer longer, gains
// less from each later one, and forgets along a steeper curve than the
// defaults say.
const trueWeights = [...default_w]
trueWeights[0] = 0.5
trueWeights[2] = 6
trueWeights[4] = 5.2
trueWeights[8] = 1.2
trueWeights[11] = 1.9
trueWeights[20] = 0.5
const truth = new FSRSAlgorithm({ w: trueWeights, enable_short_term: true })

const questions = 700
const log = [] // [question, day, grade]
for (let q = 1; q <= questions; q++) {
  let day = Math.floor(random() * 60)
  let state = null
  let last = day
  const reviews = 3 + Math.floor(random() * 12)
  for (let i = 0; i < reviews; i++) {
    const elapsed = state ? day - last : 0
    const r = state ? truth.forgetting_curve(elapsed, state.stability) : 0.5
    const right = random() < r
    const grade = right ? 3 : 1
    log.push([q, day, grade])
    state = truth.next_state(state, elapsed, grade)
    last = day
    if (!right && random() < 0.3) continue // again the same day
    const interval = Math.max(1, Math.round(state.stability * (0.3 + random() * 2.2)))
    day += interval
  }
}

// The items of the binding: each review that is not the first and not on the
// same day, with every review before it.
function items() {
  const byQuestion = new Map()
  for (const [q, day, grade] of log) {
    if (!byQuestion.has(q)) byQuestion.set(q, [])
    byQuestion.get(q).push([day, grade])
  }
  const result = []
  for (const reviews of byQuestion.values()) {
    const history = []
    let previous = null
    for (const [day, grade] of reviews) {
      const delta = previous === null ? 0 : day - previous
      history.push(new FSRSBindingReview(grade, delta))
      previous = day
      if (history.length > 1 && delta > 0) result.push(new FSRSBindingItem([...history]))
    }
  }
  return result
}

// The log loss of every usable review, each counted once, through the
// binding's own model. (Its evaluate() weighs newer reviews more, as its
// training does.)
function logLoss(weights) {
  const model = new FSRSBinding(weights)
  const decay = -weights[20]
  const factor = Math.pow(0.9, 1 / decay) - 1
  const byQuestion = new Map()
  for (const [q, day, grade] of log) {
    if (!byQuestion.has(q)) byQuestion.set(q, [])
    byQuestion.get(q).push([day, grade])
  }
  let sum = 0
  let counted = 0
  for (const reviews of byQuestion.values()) {
    let memory = null
    let previous = null
    for (const [day, grade] of reviews) {
      const delta = previous === null ? 0 : day - previous
      if (memory && delta > 0) {
        const r = Math.pow(1 + (factor * delta) / memory.stability, decay)
        sum += grade > 1 ? -Math.log(r) : -Math.log(1 - r)
        counted++
      }
      const next = model.nextStates(memory, 0.9, delta)
      memory = (grade === 1 ? next.again : next.good).memory
      previous = day
    }
  }
  return sum / counted
}

const trainSet = items()
const fitted = await computeParameters(trainSet, { enableShortTerm: true })
const fittedLoss = logLoss(fitted)
const defaultLoss = logLoss([...default_w])
const evaluated = new FSRSBinding(fitted).evaluate(trainSet).logLoss

writeFileSync(logFile, ['question\tday\tgrade', ...log.map((row) => row.join('\t'))].join('\n') + '\n')
writeFileSync(
  referenceFile,
  [
    'what\tvalue',
    `usable_reviews\t${trainSet.length}`,
    `default_log_loss\t${defaultLoss}`,
    `fitted_log_loss\t${fittedLoss}`,
    `fitted_evaluate_log_loss\t${evaluated}`,
    ...fitted.map((w, i) => `w${i}\t${w}`),
  ].join('\n') + '\n'
)
console.log(`${logFile}: ${log.length} reviews, ${trainSet.length} usable`)
console.log(`log loss: default ${defaultLoss}, fitted ${fittedLoss}`)
