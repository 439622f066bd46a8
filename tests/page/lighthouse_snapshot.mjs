// Lighthouse's accessibility audits of the page in a state that a click brings, which its command
// line, auditing a page as it loads, cannot reach: a snapshot once the click has opened a dialog.
//
//     node lighthouse_snapshot.mjs URL SELECTOR REPORT
import fs from 'node:fs';

import * as chromeLauncher from 'chrome-launcher';
import {snapshot} from 'lighthouse';
import puppeteer from 'puppeteer-core';

const [url, selector, report] = process.argv.slice(2);
const chrome = await chromeLauncher.launch({chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu']});
try {
  const browser = await puppeteer.connect({browserURL: `http://127.0.0.1:${chrome.port}`});
  const page = await browser.newPage();
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForSelector('#KindFrame input:checked');
  await page.click(selector);
  await page.waitForSelector('dialog[open]');
  const result = await snapshot(page, {config: {extends: 'lighthouse:default',
                                                settings: {onlyCategories: ['accessibility']}}});
  fs.writeFileSync(report, JSON.stringify(result.lhr));
  await browser.disconnect();
} finally {
  await chrome.kill();
}
