#!/usr/bin/env python3
"""Adds the names of restaurants 1-3 (machines, foods, dishes) and the map's "Open" to the four text
tables; keys already there are left as they are."""
# key: (English, Japanese, Korean, ChineseTraditional)
T = {
"map_open": ("Open", "オープン", "열기", "開啟"),
"Hot Dog Stand": ("Hot Dog Stand", "ホットドッグスタンド", "핫도그 가판대", "熱狗攤"),
"Sweet Bakery": ("Sweet Bakery", "スイートベーカリー", "스위트 베이커리", "甜蜜烘焙坊"),
"Noodle House": ("Noodle House", "ヌードルハウス", "누들 하우스", "麵館"),
"Sausage Grill": ("Sausage Grill", "ソーセージグリル", "소시지 그릴", "香腸烤架"),
"Hot Dog Plate": ("Hot Dog Plate", "ホットドッグ皿", "핫도그 접시", "熱狗餐盤"),
"Cola Machine": ("Cola Fountain", "コーラサーバー", "콜라 디스펜서", "可樂機"),
"Deep Fryer": ("Fry Cooker", "フライヤー", "튀김기", "油炸機"),
"Bacon Griddle": ("Bacon Griddle", "ベーコン鉄板", "베이컨 철판", "培根煎板"),
"Chicken Grill": ("Chicken Grill", "チキングリル", "치킨 그릴", "烤雞架"),
"Bun": ("Bun", "バンズ", "번", "麵包"),
"Sausage": ("Sausage", "ソーセージ", "소시지", "香腸"),
"Ketchup": ("Ketchup", "ケチャップ", "케첩", "番茄醬"),
"Cola": ("Cola", "コーラ", "콜라", "可樂"),
"Mustard": ("Mustard", "マスタード", "머스터드", "芥末醬"),
"Fries": ("Fries", "フライドポテト", "감자튀김", "薯條"),
"Bacon": ("Bacon", "ベーコン", "베이컨", "培根"),
"Drumstick": ("Drumstick", "チキンレッグ", "닭다리", "雞腿"),
"Hot Dog": ("Hot Dog", "ホットドッグ", "핫도그", "熱狗"),
"Ketchup Dog": ("Ketchup Dog", "ケチャップドッグ", "케첩 핫도그", "番茄醬熱狗"),
"Mustard Dog": ("Mustard Dog", "マスタードドッグ", "머스터드 핫도그", "芥末熱狗"),
"Bacon Dog": ("Bacon Dog", "ベーコンドッグ", "베이컨 핫도그", "培根熱狗"),
"Chicken Bun": ("Chicken Bun", "チキンバーガー", "치킨 번", "雞肉堡"),
"Mustard Chicken Bun": ("Mustard Chicken Bun", "マスタードチキンバーガー", "머스터드 치킨 번", "芥末雞肉堡"),
"Ketchup Chicken Bun": ("Ketchup Chicken Bun", "ケチャップチキンバーガー", "케첩 치킨 번", "番茄醬雞肉堡"),
"Donut Fryer": ("Donut Fryer", "ドーナツフライヤー", "도넛 튀김기", "甜甜圈炸鍋"),
"Pastry Plate": ("Pastry Plate", "スイーツ皿", "디저트 접시", "點心盤"),
"Mocha Machine": ("Mocha Machine", "モカマシン", "모카 머신", "摩卡機"),
"Cake Oven": ("Cake Oven", "ケーキオーブン", "케이크 오븐", "蛋糕烤箱"),
"Macaroon Grill": ("Macaroon Grill", "マカロングリル", "마카롱 그릴", "馬卡龍烤盤"),
"Blender": ("Blender", "ミキサー", "블렌더", "果汁機"),
"Sundae Machine": ("Sundae Machine", "サンデーマシン", "선데 머신", "聖代機"),
"Cone Maker": ("Cone Maker", "コーンメーカー", "콘 메이커", "甜筒機"),
"Donut": ("Donut", "ドーナツ", "도넛", "甜甜圈"),
"Cream": ("Cream", "クリーム", "크림", "奶油"),
"Mocha": ("Mocha", "モカ", "모카", "摩卡"),
"Sprinkles": ("Sprinkles", "カラースプレー", "스프링클", "彩色糖粒"),
"Cake": ("Cake", "ケーキ", "케이크", "蛋糕"),
"Macaroon": ("Macaroon", "マカロン", "마카롱", "馬卡龍"),
"Shake": ("Shake", "シェイク", "셰이크", "奶昔"),
"Sundae": ("Sundae", "サンデー", "선데", "聖代"),
"Cone": ("Cone", "コーン", "콘", "甜筒"),
"Choco": ("Chocolate", "チョコレート", "초콜릿", "巧克力"),
"Cream Donut": ("Cream Donut", "クリームドーナツ", "크림 도넛", "奶油甜甜圈"),
"Sprinkle Donut": ("Sprinkle Donut", "スプレードーナツ", "스프링클 도넛", "糖粒甜甜圈"),
"Macaroon Cake": ("Macaroon Cake", "マカロンケーキ", "마카롱 케이크", "馬卡龍蛋糕"),
"Milkshake": ("Milkshake", "ミルクシェイク", "밀크셰이크", "奶昔"),
"Cone Sundae": ("Cone Sundae", "コーンサンデー", "콘 선데", "甜筒聖代"),
"Choco Donut": ("Chocolate Donut", "チョコドーナツ", "초코 도넛", "巧克力甜甜圈"),
"Party Donut": ("Party Donut", "パーティードーナツ", "파티 도넛", "派對甜甜圈"),
"Noodle Pot": ("Noodle Pot", "麺ゆで鍋", "면 삶는 냄비", "煮麵鍋"),
"Noodle Bowl": ("Noodle Bowl", "どんぶり", "국수 그릇", "麵碗"),
"Sakura Tea Machine": ("Sakura Tea Machine", "桜茶マシン", "벚꽃차 머신", "櫻花茶機"),
"Pork Grill": ("Pork Grill", "チャーシューグリル", "돼지고기 그릴", "叉燒烤架"),
"Tamago Pan": ("Tamago Pan", "卵焼き器", "계란말이 팬", "玉子燒鍋"),
"Takoyaki Pan": ("Takoyaki Pan", "たこ焼き器", "타코야키 팬", "章魚燒鍋"),
"Sukiyaki Pot": ("Sukiyaki Pot", "すき焼き鍋", "스키야키 냄비", "壽喜燒鍋"),
"Juicer": ("Juicer", "ジューサー", "착즙기", "榨汁機"),
"Salad Bar": ("Salad Bar", "サラダバー", "샐러드 바", "沙拉吧"),
"Noodles": ("Noodles", "麺", "면", "麵條"),
"Negi": ("Green Onion", "ねぎ", "파", "蔥花"),
"Sakura Tea": ("Sakura Tea", "桜茶", "벚꽃차", "櫻花茶"),
"Pork": ("Pork", "チャーシュー", "차슈", "叉燒"),
"Tamago": ("Tamago", "卵焼き", "계란말이", "玉子燒"),
"Takoyaki": ("Takoyaki", "たこ焼き", "타코야키", "章魚燒"),
"Sukiyaki": ("Sukiyaki", "すき焼き", "스키야키", "壽喜燒"),
"Juice": ("Juice", "ジュース", "주스", "果汁"),
"Salad": ("Salad", "サラダ", "샐러드", "沙拉"),
"Nori": ("Nori", "のり", "김", "海苔"),
"Ramen": ("Ramen", "ラーメン", "라멘", "拉麵"),
"Negi Ramen": ("Green Onion Ramen", "ねぎラーメン", "파 라멘", "蔥花拉麵"),
"Pork Ramen": ("Pork Ramen", "チャーシュー麺", "차슈 라멘", "叉燒拉麵"),
"Tamago Ramen": ("Tamago Ramen", "卵ラーメン", "계란 라멘", "玉子拉麵"),
"Sukiyaki Noodles": ("Sukiyaki Noodles", "すき焼きうどん", "스키야키 우동", "壽喜燒烏龍麵"),
"Pork Tamago Ramen": ("Pork Tamago Ramen", "チャーシュー卵ラーメン", "차슈 계란 라멘", "叉燒玉子拉麵"),
"Nori Pork Ramen": ("Nori Pork Ramen", "のりチャーシュー麺", "김 차슈 라멘", "海苔叉燒拉麵"),
}
import os
import sys

sys.dont_write_bytecode = True  # keep tools/content free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import outcheck  # noqa: E402

outcheck.check_if_asked(__file__)
REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "assets")
base = os.path.join(ROOT, "language") + "/"
for i, lang in enumerate(["English", "Japanese", "Korean", "ChineseTraditional"]):
    path = base + lang + ".txt"
    text = open(path, encoding="utf-8").read()
    have = {l.split("|", 1)[0] for l in text.splitlines() if "|" in l}
    add = [k + "|" + v[i] for k, v in T.items() if k not in have]
    if not add: continue
    if text and not text.endswith("\n"): text += "\n"
    open(path, "w", encoding="utf-8").write(text + "\n".join(add) + "\n")
    print(lang, "added", len(add))
