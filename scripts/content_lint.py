#!/usr/bin/env python3
"""Finds two kinds of authoring slips the loader cannot see:

- the same question asked twice (texts compared after folding case and white space);
- an explanation that names a different letter as the answer than the item's key
  ("The answer is C" on an item keyed B).

    scripts/content_lint.py [CONTENT_DIR]      exit 0 when clean, 1 with a list of findings
"""
import json
import os
import re
import sys

CLAIMS = [
    re.compile(r"\b(?:the\s+)?(?:correct\s+|right\s+)?(?:answer|option|choice|key)\s+(?:is|=|:)\s*\(?([A-E])\)?(?![\w'’])"),
    re.compile(r"\b(?:option|choice)\s+\(?([A-E])\)?\s+is\s+(?:the\s+)?(?:correct|right|answer)\b", re.I),
    # a sentence that opens with the letter: "B is the correct answer" (not "Vitamin A is ...")
    re.compile(r"(?:^|[.;:!?]\s+)\(?([A-E])\)?\s+is\s+(?:the\s+)?(?:correct|right)\s+(?:answer|option|choice)\b"),
]


def fold(text):
    return " ".join(str(text).lower().split())


def pack_files(content_dir):
    """(role, path) of every item pack the two manifests name."""
    for folder, name in (("legacy_alpha", "content_manifest.json"), ("packs_v2", "manifest.json")):
        manifest_path = os.path.join(content_dir, folder, name)
        if not os.path.exists(manifest_path):
            continue
        with open(manifest_path, encoding="utf-8") as f:
            manifest = json.load(f)
        for entry in manifest.get("subjects", []):
            packs = entry.get("packs", {}) if isinstance(entry, dict) else {}
            for role in ("objective", "oral", "essay", "practical"):
                paths = packs.get(role, [])
                for p in [paths] if isinstance(paths, str) else paths:
                    yield role, os.path.join(content_dir, folder, p)


def claimed_letters(explanation):
    letters = set()
    for pattern in CLAIMS:
        letters.update(m.group(1).upper() for m in pattern.finditer(explanation))
    return letters


def lint(content_dir):
    findings = []
    seen = {}
    for role, path in pack_files(content_dir):
        with open(path, encoding="utf-8") as f:
            records = json.load(f)
        for record in records:
            if not isinstance(record, dict):
                continue
            rid = str(record.get("id", "?"))
            text = record.get("question") or record.get("task") or record.get("instruction") or ""
            key = fold(text)
            if key:
                if key in seen:
                    findings.append(f"{rid}: same question as {seen[key]}")
                else:
                    seen[key] = rid
            if role in ("objective", "oral"):
                answer = str(record.get("answer", "")).strip().upper()
                named = claimed_letters(str(record.get("explanation", "")))
                wrong = sorted(named - {answer})
                if wrong:
                    findings.append(f"{rid}: explanation names {', '.join(wrong)} but the key is {answer}")
    return findings


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content")
    findings = lint(content_dir)
    for f in findings:
        print(f)
    print(f"{len(findings)} finding(s)", file=sys.stderr)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
