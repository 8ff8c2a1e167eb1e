#!/usr/bin/env python3
"""Writes a synthetic full-size catalogue (37 subjects, about 100 MB in about 175 pack files) and a
250-attempt state file (about 16 MB) for the benchmarks. Deterministic for a given seed.

    bench/generate_catalogue.py [OUT_DIR]      (default: bench/out)
"""
import json
import os
import random
import sys

CODES = ["ACC", "AGR", "ARA", "BEC", "BIO", "CAT", "CHE", "CHG", "CIV", "COM", "CRS", "DGT", "ECO", "ENG",
         "FDG", "FMA", "FND", "FRE", "GEO", "GOV", "HAU", "HED", "HIS", "HOM", "IGB", "ISS", "LIT", "LSF",
         "MKT", "MTH", "MUS", "PED", "PHY", "SPV", "TDG", "VAT", "YOR"]
TARGET_BYTES = 100 * 1000 * 1000
STATE_ATTEMPTS = 250

WORDS = ("the of a candidate examination paper answer question process energy market price government "
         "soil cell organism reaction equation triangle angle velocity account ledger demand supply "
         "constitution literature poem narrator character theme language culture history council").split()
YORUBA = "Ọmọ tí ó bá mọ ìyá rẹ̀ lójú kì í ṣìnà; àṣà àti ìṣe Yorùbá ń gbé ìlú ró."
ARABIC = "العلم نور والجهل ظلام، ومن جدّ وجد ومن زرع حصد."
HAUSA = "Ƙasar Hausa tana da ɗimbin al'adu masu ƙayatarwa."


def sentence(rng, n):
    return " ".join(rng.choice(WORDS) for _ in range(n)).capitalize() + "."


def flavour(rng, code):
    if code == "YOR":
        return " " + YORUBA
    if code == "ARA":
        return " " + ARABIC
    if code == "HAU":
        return " " + HAUSA
    return " Ẹ̀kọ́ — élève." if rng.random() < 0.1 else ""


def objective_item(rng, code, paper, n, topics, kind):
    item = {
        "id": f"{code}-{kind[:3].upper()}-{n:06d}",
        "subject": code,
        "paper_id": paper,
        "status": "approved",
        "syllabus_ref": rng.choice(topics)["code"],
        "difficulty": rng.choice(["easy", "medium", "hard"]),
        "question": sentence(rng, rng.randint(14, 30)) + flavour(rng, code),
        "options": [sentence(rng, rng.randint(3, 9)) for _ in range(4)],
        "answer": rng.choice("ABCD"),
        "explanation": " ".join(sentence(rng, rng.randint(10, 18)) for _ in range(rng.randint(3, 6))),
        "examiner_tip": sentence(rng, rng.randint(10, 20)),
        "source": "synthetic benchmark item",
        "year_style": rng.randint(2010, 2025),
    }
    if rng.random() < 0.15:
        item["passage"] = " ".join(sentence(rng, rng.randint(12, 20)) for _ in range(rng.randint(8, 14)))
    return item


def written_item(rng, code, paper, n, topics, kind):
    return {
        "id": f"{code}-{kind[:3].upper()}-{n:06d}",
        "subject": code,
        "paper_id": paper,
        "status": "approved",
        "syllabus_ref": rng.choice(topics)["code"],
        "difficulty": rng.choice(["medium", "hard"]),
        "question": " ".join(sentence(rng, 18) for _ in range(3)) + flavour(rng, code),
        "marks": rng.choice([10, 15, 20]),
        "sample_answer": " ".join(sentence(rng, rng.randint(12, 20)) for _ in range(rng.randint(10, 18))),
        "examiner_tip": sentence(rng, 20),
    }


def dump(path, obj):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=2)
    return os.path.getsize(path)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "out")
    content = os.path.join(out, "content")
    rng = random.Random(2026)
    v2 = os.path.join(content, "engine_v2")
    packs_dir = os.path.join(content, "packs_v2")
    index = {"title": "Synthetic benchmark catalogue", "subject_count": len(CODES), "subjects": []}
    blueprints, manifest = [], {"subjects": []}
    total = 0
    per_subject = TARGET_BYTES // len(CODES)
    files = 0
    for order, code in enumerate(CODES, 1):
        low = code.lower()
        papers = [
            {"paper_id": f"{code}_P1", "paper_number": "1", "label": "Paper 1: Objective", "duration_minutes": 60,
             "delivery_mode": "objective", "practice_modes": ["topic_practice", "paper_practice", "timed_mock"]},
            {"paper_id": f"{code}_P2", "paper_number": "2", "label": "Paper 2: Essay", "duration_minutes": 120,
             "delivery_mode": "constructed_response", "practice_modes": ["paper_practice"]},
        ]
        oral = order % 5 == 0
        if oral:
            papers.append({"paper_id": f"{code}_P3", "paper_number": "3", "label": "Paper 3: Oral",
                           "duration_minutes": 45, "delivery_mode": "aural_response",
                           "practice_modes": ["paper_practice", "timed_mock"]})
        total += dump(os.path.join(v2, "subjects", f"{low}.json"),
                      {"code": code, "name": f"Subject {code}", "category": "science", "catalogue_order": order,
                       "papers": papers})
        index["subjects"].append({"code": code, "subject_file": f"subjects/{low}.json"})
        blueprints.append({"paper_id": f"{code}_P1", "official_item_count": 50})
        topics = [{"code": f"{code}_T{t:02d}", "name": f"Topic {t} of {code}", "order": t} for t in range(1, 21)]
        entry = {"code": code, "packs": {"meta": f"{code}/{low}_meta_2500.json", "topics": f"{code}/{low}_topics_2500.json",
                                         "objective": [], "essay": []}}
        total += dump(os.path.join(packs_dir, code, f"{low}_meta_2500.json"), {"code": code, "catalogue_order": order})
        total += dump(os.path.join(packs_dir, code, f"{low}_topics_2500.json"), topics)
        files += 2
        # Most bytes go to two objective packs, the rest to an essay pack and, for some, an oral pack.
        objective = [("objective", f"{code}_P1", 0.36), ("objective", f"{code}_P1", 0.36)]
        if order % 3 == 0:
            objective = [("objective", f"{code}_P1", 0.72)]
        shares = objective + [("essay", f"{code}_P2", 0.28)]
        if oral:
            shares = [(k, p, s * 0.8) for k, p, s in shares] + [("oral", f"{code}_P3", 0.2)]
            entry["packs"]["oral"] = []
        n = 0
        for part, (kind, paper, share) in enumerate(shares):
            budget, items, size = per_subject * share, [], 0
            make = written_item if kind == "essay" else objective_item
            while size < budget:
                n += 1
                item = make(rng, code, paper, n, topics, kind)
                items.append(item)
                size += len(json.dumps(item, ensure_ascii=False, indent=2).encode()) + 4
            name = f"{low}_{kind}_{len(items)}_{part}.json"
            total += dump(os.path.join(packs_dir, code, name), items)
            entry["packs"][kind].append(f"{code}/{name}")
            files += 1
        manifest["subjects"].append(entry)
    total += dump(os.path.join(v2, "wassce_sc_nigeria_2026.json"), index)
    total += dump(os.path.join(v2, "subject_categories.json"), {"categories": [{"code": "science", "name": "Science"}]})
    total += dump(os.path.join(v2, "waec_question_structure.json"), {"paper_blueprints": blueprints})
    total += dump(os.path.join(packs_dir, "manifest.json"), manifest)

    # A state file with a full history: each attempt keeps its review items whole.
    history = []
    for a in range(STATE_ATTEMPTS):
        code = CODES[a % len(CODES)]
        review = []
        for q in range(50):
            item = objective_item(rng, code, f"{code}_P1", q, [{"code": f"{code}_T01"}], "objective")
            review.append({"number": q + 1, "question": item["question"], "options": item["options"],
                           "chosen": rng.choice("ABCD"), "answer": item["answer"], "correct": rng.random() < 0.6,
                           "explanation": item["explanation"], "examiner_tip": item["examiner_tip"],
                           "topic": item["syllabus_ref"]})
        history.append({"attempt_id": f"att-{a:04d}", "subject_code": code, "paper_id": f"{code}_P1",
                        "score": 30, "total": 50, "percentage": round(rng.random() * 100, 2),
                        "submitted_at": "2026-03-01T14:05:09.123456", "review": review})
    state = {"profile": {"full_name": "Adébáyọ̀ Ọlá", "school": "Queen's College", "exam_year": "2026"},
             "selected_subjects": ["ENG", "MTH", "BIO", "CHE", "PHY", "ECO", "GEO", "YOR"],
             "incomplete_session_v2": None, "attempt_history": history}
    state_path = os.path.join(out, "state.json")
    with open(state_path, "w", encoding="utf-8") as f:
        f.write(json.dumps(state, ensure_ascii=False, indent=2))
    print(f"catalogue: {total / 1e6:.1f} MB in {files} pack files under {content}")
    print(f"state: {os.path.getsize(state_path) / 1e6:.1f} MB at {state_path}")


if __name__ == "__main__":
    main()
