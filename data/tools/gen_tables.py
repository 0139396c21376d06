#!/usr/bin/env python3
"""灵卡 content generator.

Writes the 22 content tables of data/Texts/ from the world described below:
the names and flavour are hand-written data in this file, the long numeric
columns (level curve, realm levels, equipment ranges, monster strength) come
from the formulas next to them.  The committed CSV files are what the game
reads; running this script again must reproduce them byte for byte:

    python3 data/tools/gen_tables.py            # rewrite data/Texts/*.csv
    python3 data/tools/gen_tables.py --check    # exit 1 if a file would change
    python3 data/tools/gen_tables.py --report   # balance simulation and pace

Python 3 standard library only.  Random numbers are used only by the battle
simulation of --report (seeded), never for table contents.
"""

import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTS = os.path.join(os.path.dirname(HERE), "Texts")

# --------------------------------------------------------------------------
# The stages of the world.  Main levels 10s+1 .. 10s+10 form stage s; stage s
# is also the tier of the goods that belong to it (herbs, ores, furnaces,
# equipment, books, pills).  Level stage = s, copied to the player record.
# --------------------------------------------------------------------------

STAGE_NAMES = ["淬体", "炼气", "道基", "金丹", "元婴", "化神", "练虚", "合体", "大乘", "散仙"]
# Sub-level titles within a stage (the tenth level is the stage's peak).
SUB_TITLES = ["一层", "二层", "三层", "四层", "五层", "六层", "七层", "八层", "九层", "大圆满"]
STAGE0_SUB = ["一重", "二重", "三重", "四重", "五重", "六重", "七重", "八重", "九重", "圆满"]

# Days a steady player needs for the whole climb to level 100.  A steady
# player comes back at least twice a day (so the 12-hour offline cap never
# bites), keeps cultivation running, uses the pills and realms that open,
# and watches no rewarded videos.
TOTAL_DAYS = 80


def stage_of(level):
    return min(9, (level - 1) // 10)


# --------------------------------------------------------------------------
# Catalogue ids.  Ids are save keys: a stored card, a shop's bought list and
# a board entry all hold them, so they are never renumbered.  Blocks:
#   1          the first map (it lies on every new board as "c-50000-1-1")
#   2          the gift card
#   3 .. 5     spirit-stone cards (3 is the currency card of the gift card)
#   7 .. 9     workshop cards (subId = workshop type)
#   11 .. 17   realm cards (subId = realm number 1 .. 7)
#   20 .. 45   common materials: beast parts, workshop materials
#   80 .. 84   DaoJi realm-experience materials
#   89 .. 93   JinDan materials (fixed by the realm's rules)
#   110 .. 169 herbs and ores, six per stage: 110+6s .. 112+6s herbs,
#              113+6s .. 115+6s ores (119 and 128 are the gift card's)
#   200 .. 219 blueprints (200+s alchemy furnace, 210+s forging furnace)
#   220 .. 239 furnaces (220+s alchemy, 230+s forging)
#   250 .. 311 pills
#   320 .. 379 equipment (320 + 6s + slot - 1)
#   380 .. 403 technique books
#   502 .. 545 maps 2 .. 45 (map k is card 500+k)
# --------------------------------------------------------------------------

CARD_GIFT = 2
CARD_STONE, CARD_STONE_MID, CARD_STONE_HIGH = 3, 4, 5
STONE_VALUE = {CARD_STONE: 1, CARD_STONE_MID: 100, CARD_STONE_HIGH: 10000}
WORKSHOP_CARDS = {1: 7, 2: 8, 3: 9}
REALM_CARDS = {r: 10 + r for r in range(1, 8)}  # realm number -> ccId


def map_card(map_id):
    return 1 if map_id == 1 else 500 + map_id


def herb_id(s, k):  # k: 0 alchemy value, 1 healing, 2 cultivation
    return 110 + 6 * s + k


def ore_id(s, k):
    return 113 + 6 * s + k


def bp_alchemy(s):
    return 200 + s


def bp_forge(s):
    return 210 + s


def furnace_alchemy(s):
    return 220 + s


def furnace_forge(s):
    return 230 + s


def eqpmt_card(s, slot):
    return 320 + 6 * s + slot - 1


# A value unit of each stage in spirit stones: prices, sale prices and drops
# of stage s are multiples of it.
def value_unit(s):
    return 10.0 * 2.3 ** s


# --------------------------------------------------------------------------
# Hand-written world data.
# --------------------------------------------------------------------------

# Herbs: per stage (alchemy herb, healing herb, cultivation herb), each
# (name, icon, description).
HERBS = [
    [("青灵草", "herb_green_spirit_grass", "山野间最常见的灵草，叶脉中流淌着淡淡灵气，是炼丹入门之材。"),
     ("止血草", "herb_blood_staunch", "村中猎户常备的草药，嚼碎敷上便能止血。"),
     ("晨露花", "herb_morning_dew", "清晨带露采下的小白花，服之神清气爽，略增修为。")],
    [("紫纹参", "herb_purple_ginseng", "参身生有紫色纹路的灵参，药力温厚。"),
     ("回春藤", "herb_spring_vine", "缠绕古木而生的青藤，汁液有回春之效。"),
     ("聚气果", "herb_qi_fruit", "吸纳山间灵气结成的青果，入口即化为灵气。")],
    [("血灵芝", "herb_blood_lingzhi", "生于妖兽埋骨之地的赤色灵芝，药力霸道。"),
     ("续骨草", "herb_bone_mend", "叶片形似骨节，捣烂外敷可续接断骨。"),
     ("悟道茶", "herb_dao_tea", "古战场边的老茶树嫩叶，煮饮时心境澄明。")],
    [("火云莲", "herb_fire_cloud_lotus", "火山口畔盛开的赤莲，花瓣如云霞燃烧，蕴含至阳药力。"),
     ("冰心草", "herb_ice_heart", "雪线之上的冰蓝小草，清凉入骨，可解百伤。"),
     ("龙涎果", "herb_dragon_drool", "传说蛟龙吐息浸润而成的金果，炼化后修为大进。")],
    [("九叶灵参", "herb_nine_leaf_ginseng", "生有九片叶子的老参，百年方长一叶。"),
     ("还魂草", "herb_soul_return", "幽冥鬼域边缘的灰白草，能护住将散的魂魄。"),
     ("婴元果", "herb_infant_fruit", "上古药园中结出的婴儿形灵果，可滋养元婴。")],
    [("星辰花", "herb_star_flower", "星陨之地开出的银白花朵，夜里会发出星光。"),
     ("天元露", "herb_heaven_dew", "凝于陨石表面的露珠，一滴可愈重伤。"),
     ("化神莲子", "herb_spirit_lotus_seed", "莲心中藏有一缕神识的莲子，助人感悟神魂。")],
    [("太虚灵芝", "herb_void_lingzhi", "半虚半实的灵芝，只在太虚幻境中显形。"),
     ("凤血藤", "herb_phoenix_blood_vine", "沾染凤凰精血的古藤，藤汁炽热，生机无穷。"),
     ("混沌莲心", "herb_chaos_lotus_heart", "混沌海中莲花的花心，内含天地初开的气息。")],
    [("洪荒古参", "herb_primal_ginseng", "洪荒时代遗留至今的古参，形如小人。"),
     ("不死神草", "herb_undying_grass", "不周山下的神草，据说死者闻之亦能回魂。"),
     ("道果", "herb_dao_fruit", "封神台前古树所结之果，蕴含一丝大道真意。")],
    [("蟠桃", "herb_flat_peach", "瑶池仙园的蟠桃，三千年一熟。"),
     ("瑶池仙露", "herb_jade_pool_dew", "瑶池水面凝结的仙露，可涤荡伤势。"),
     ("九转金莲", "herb_golden_lotus", "兜率宫丹火旁盛开的金莲，九转方成。")],
    [("鸿蒙紫芝", "herb_primordial_purple", "鸿蒙紫气凝成的灵芝，天地间不过数株。"),
     ("天道灵泉", "herb_heaven_spring", "天道本源处涌出的灵泉，一口可补满身精元。"),
     ("混元道果", "herb_origin_fruit", "混元天外结出的道果，吞服可悟大道。")],
]

ORES = [
    [("精铁矿", "ore_fine_iron", "铁匠铺里最常用的矿石，杂质少，宜打造兵刃。"),
     ("青铜砂", "ore_bronze_sand", "溪谷中淘出的青铜色砂粒。"),
     ("兽骨", "ore_beast_bone", "野兽的粗大骨头，炼器时可作骨架。")],
    [("寒铁", "ore_cold_iron", "寒潭底部千年不化的铁矿，触手冰凉，锻造后锋利异常。"),
     ("赤铜精", "ore_red_copper", "赤焰峡谷中的赤铜精华，质地柔韧。"),
     ("灵晶石", "ore_spirit_crystal", "青云山中开采的透明晶石，可承载灵纹。")],
    [("玄铁", "ore_dark_iron", "乌黑沉重的玄铁，一小块便重逾百斤。"),
     ("紫金砂", "ore_purple_gold", "地窟深处的紫金色细砂，可熔铸护甲。"),
     ("雷击木", "ore_thunder_wood", "被天雷劈过的古木，木纹中残留雷意。")],
    [("秘银", "ore_mithril", "银白轻盈的秘银，能承受金丹修士的真元灌注。"),
     ("火铜晶", "ore_fire_copper", "熔岩窟中长出的火红晶体。"),
     ("海蓝宝", "ore_sea_sapphire", "东海珊瑚礁中采得的蓝色宝石。")],
    [("星纹钢", "ore_star_steel", "古剑冢出土的钢胚，表面布满星点纹路。"),
     ("幽冥石", "ore_nether_stone", "鬼域中吸纳阴气的黑石，炼器时可镇压煞气。"),
     ("妖皇骨", "ore_demon_king_bone", "妖皇陵中陪葬妖兽的骨骸，坚逾精钢。")],
    [("陨星铁", "ore_meteor_iron", "天外坠落的陨铁，蕴含星辰之力。"),
     ("魔焰晶", "ore_demon_flame", "九幽炼狱中的黑焰结晶，永不熄灭。"),
     ("龙鳞", "ore_dragon_scale", "龙渊中蛟龙褪下的鳞片，刀剑难伤。")],
    [("太虚神铁", "ore_void_iron", "只在虚实交界处凝成的神铁。"),
     ("混沌石", "ore_chaos_stone", "混沌海底的灰色奇石，万物皆可熔于其中。"),
     ("凤凰羽", "ore_phoenix_feather", "凤凰林中拾得的赤金翎羽，遇火不焚。")],
    [("神将残甲", "ore_general_armor", "封神台下神将遗落的甲片，仍有神力流转。"),
     ("不周山岩", "ore_buzhou_rock", "撑天之山的岩石，沉重无比。"),
     ("归墟玄晶", "ore_abyss_crystal", "归墟尽头的玄色晶体，能吞纳灵力。")],
    [("天河神砂", "ore_milky_way_sand", "天河河底的神砂，闪烁如星。"),
     ("仙金", "ore_immortal_gold", "天庭铸造仙器所用的金精。"),
     ("八卦炉渣", "ore_furnace_slag", "兜率宫丹炉中炼剩的炉渣，依旧灵火不熄。")],
    [("鸿蒙神晶", "ore_primordial_crystal", "鸿蒙初开时凝结的晶石。"),
     ("星河精金", "ore_galaxy_gold", "星河天宫中流淌的液态精金。"),
     ("天道碎片", "ore_heaven_shard", "天道本源崩落的碎片，触之可见万千法则。")],
]

# Beast parts: two per stage, dropped by that stage's monsters and needed by
# that stage's furnace blueprints.  (name, icon, description)
BEAST_PARTS = [
    [("灰狼牙", "beast_grey_wolf_fang", "灰狼的獠牙，村里的猎户拿来换酒钱。"),
     ("粗兽皮", "beast_rough_hide", "山野走兽的皮毛，可鞣制成皮甲。")],
    [("青鬃狼毛", "beast_green_mane", "青鬃狼颈后的鬃毛，坚韧如丝。"),
     ("赤蝎尾刺", "beast_scorpion_sting", "焰尾蝎的尾刺，尖端仍带着灼热的毒。")],
    [("妖木心", "beast_demon_wood_heart", "树妖体内的木心，年轮里藏着妖气。"),
     ("阴魂碎片", "beast_ghost_shard", "古战场阴兵溃散后留下的魂晶碎片。")],
    [("鲛人鳞", "beast_merfolk_scale", "东海鲛人身上脱落的鳞片，泛着珍珠光泽。"),
     ("熔岩之心", "beast_lava_core", "熔岩巨人胸中跳动的火核。")],
    [("古剑残片", "beast_ancient_blade", "剑冢中断剑的残片，剑意犹存。"),
     ("鬼火结晶", "beast_ghost_fire", "幽冥鬼火冷却后凝成的青色晶体。")],
    [("炼狱魔角", "beast_hell_horn", "炼狱魔犬头顶的弯角。"),
     ("星兽之核", "beast_star_core", "星兽体内凝聚星光的晶核。")],
    [("幻妖之眼", "beast_illusion_eye", "幻妖的眼珠，凝视久了会看见幻象。"),
     ("混沌鳞甲", "beast_chaos_scale", "混沌海兽的鳞甲，花纹变幻不定。")],
    [("神将令牌", "beast_general_token", "封神台神将的令牌，上刻古老神文。"),
     ("洪荒兽血", "beast_primal_blood", "洪荒凶兽的精血，滚烫如岩浆。")],
    [("天兵战旗", "beast_heaven_banner", "天兵阵中的残破战旗，仍能号令风雷。"),
     ("仙鹤翎", "beast_crane_plume", "瑶池仙鹤的尾翎，洁白无瑕。")],
    [("罡风灵核", "beast_gale_core", "九天罡风凝成的灵核，握在手中呼啸不止。"),
     ("星君残印", "beast_star_seal", "陨落星君的残印，印文仍在流转。")],
]

# Workshop upgrade materials (common materials, ids 40 .. 43).
WORKSHOP_MATERIALS = [
    (40, "聚灵阵旗", "workshop_flag_gathering", "插在灵脉节点上的阵旗，可引更多灵气汇聚，升级灵脉所需。"),
    (41, "灵田沃土", "workshop_soil_fertile", "掺有灵砂的沃土，铺入灵药园可让灵药长得更快，升级灵药园所需。"),
    (42, "开山灵符", "workshop_talisman_mountain", "能炸开山岩的符箓，开拓矿脉所需。"),
    (43, "阵法玉简", "workshop_jade_array", "记载高阶聚灵阵法的玉简，高阶工坊升级都离不开它。"),
]

# DaoJi realm-experience materials: (id, name, icon, DaoJi experience, first stage, description)
DAOJI_MATERIALS = [
    (80, "筑基灵液", "realm_exp_foundation_liquid", 20, 2, "凝练灵气所得的乳白灵液，可夯实道基。"),
    (81, "道基石", "realm_exp_foundation_stone", 100, 3, "蕴含大地厚重之意的灵石，放在道基卡上可让道基更加稳固。"),
    (82, "道纹玉", "realm_exp_dao_jade", 500, 5, "天然生有道纹的古玉，道基修士视若珍宝。"),
    (83, "大道碑拓", "realm_exp_dao_rubbing", 2500, 7, "从上古道碑上拓下的纹路，观之道基自生变化。"),
    (84, "先天道胎", "realm_exp_innate_embryo", 12000, 9, "天地孕育的先天道胎，可让道基一步登天。"),
]

# JinDan materials: (id, name, icon, attribute index, description).  Each
# JinDan attribute rises with its own material; the five follow the five
# elements of the LianXu realm: 金 attack, 木 health, 水 cultivation, 火 crit
# damage, 土 defense.
JINDAN_MATERIALS = [
    (89, "庚金砂", "realm_jindan_metal", 1, "凝聚庚金锐气的金砂，可淬炼金丹锋芒，提升金丹攻击。"),
    (90, "乙木精", "realm_jindan_wood", 3, "千年古木的精华，生机盎然，提升金丹生命。"),
    (91, "癸水露", "realm_jindan_water", 0, "至阴癸水凝成的露珠，可温养金丹，提升修炼速度。"),
    (92, "丙火晶", "realm_jindan_fire", 4, "至阳丙火结成的晶石，可点燃金丹真火，提升爆伤。"),
    (93, "戊土岩", "realm_jindan_earth", 2, "厚重戊土凝成的岩块，可稳固丹基，提升金丹防御。"),
]
JINDAN_DAOJI_VALUE = 5  # DaoJi experience of a JinDan material fed to the DaoJi card

# Equipment: per stage, six pieces in slot order (weapon, clothes, necklace,
# bracelet, ring, shoes): (name, icon).
EQUIPMENT = [
    [("精铁剑", "sword_fine_iron"), ("粗麻布衣", "robe_hemp"), ("狼牙项链", "necklace_wolf_fang"),
     ("桃木手镯", "bracelet_peach_wood"), ("黄铜戒指", "ring_brass"), ("草编鞋", "boots_straw")],
    [("青锋剑", "sword_green_frost"), ("青云道袍", "robe_green_cloud"), ("青玉坠", "necklace_green_jade"),
     ("青藤护腕", "bracelet_green_vine"), ("碧玉扳指", "ring_jade_thumb"), ("追风靴", "boots_wind_chaser")],
    [("玄铁重剑", "sword_dark_iron_heavy"), ("玄铁鳞甲", "robe_dark_iron_scale"), ("镇魂玉佩", "necklace_soul_jade"),
     ("玄铁臂环", "bracelet_dark_iron"), ("阴阳戒", "ring_yin_yang"), ("踏云靴", "boots_cloud_step")],
    [("赤炎刀", "sword_red_flame_blade"), ("烈焰战袍", "robe_blazing"), ("鲛珠项链", "necklace_merfolk_pearl"),
     ("火云镯", "bracelet_fire_cloud"), ("熔金戒", "ring_molten_gold"), ("赤焰履", "boots_red_flame")],
    [("古剑·承影", "sword_ancient_shadow"), ("幽冥法衣", "robe_nether"), ("养魂木坠", "necklace_soul_wood"),
     ("镇妖镯", "bracelet_demon_binding"), ("剑心戒", "ring_sword_heart"), ("幽影靴", "boots_shadow")],
    [("星陨枪", "sword_meteor_spear"), ("星辰战甲", "robe_star_armor"), ("龙鳞护心镜", "necklace_dragon_mirror"),
     ("九幽魔镯", "bracelet_hell"), ("星辰戒", "ring_star"), ("龙鳞战靴", "boots_dragon_scale")],
    [("太虚剑", "sword_great_void"), ("混沌法袍", "robe_chaos"), ("凤鸣玉", "necklace_phoenix_jade"),
     ("玄武镯", "bracelet_black_tortoise"), ("太虚戒", "ring_void"), ("凤羽靴", "boots_phoenix_feather")],
    [("斩神戟", "sword_god_slayer_halberd"), ("神将战铠", "robe_god_general"), ("洪荒兽牙链", "necklace_primal_fang"),
     ("不周镯", "bracelet_buzhou"), ("归墟戒", "ring_abyss"), ("踏岳靴", "boots_mountain_tread")],
    [("天罡剑", "sword_heavenly_gale"), ("霓裳仙衣", "robe_rainbow_immortal"), ("瑶池玉璎", "necklace_jade_pool"),
     ("乾坤镯", "bracelet_heaven_earth"), ("天帝印戒", "ring_emperor_seal"), ("步云仙履", "boots_cloud_immortal")],
    [("鸿蒙剑", "sword_primordial"), ("混元道袍", "robe_origin_dao"), ("星河璎珞", "necklace_galaxy"),
     ("造化镯", "bracelet_creation"), ("天道戒", "ring_heaven_dao"), ("破虚靴", "boots_void_breaker")],
]
# Where each stage's equipment comes from, for the descriptions.
EQUIPMENT_ORIGINS = ["村中铁匠铺打造", "青云宗外门弟子惯用", "道基修士行走四方常备", "金丹修士以真火炼制",
                     "出自上古遗迹", "化神修士以神识温养而成", "在太虚之中凝练而成", "得自上古神战遗迹",
                     "天庭工部所造", "鸿蒙紫气孕育而成"]
SLOT_NOUNS = {1: "兵刃", 2: "护身衣甲", 3: "项饰", 4: "腕饰", 5: "指环", 6: "靴履"}
SLOT_DESC = {
    1: "锋刃所向，攻击大增", 2: "护住周身，防御与生命俱增", 3: "贴身佩戴，增生命与命中",
    4: "戴于腕间，增攻击与连击", 5: "戴于指间，增攻击与暴击", 6: "穿于足下，增防御与闪避",
}

# Alchemy and forging furnaces, per stage: (name, icon, description).
ALCHEMY_FURNACES = [
    ("青铜丹炉", "furnace_alchemy_bronze", "村中老药师留下的青铜小炉，炼些养气丹药足矣。"),
    ("紫铜丹炉", "furnace_alchemy_purple_copper", "紫铜铸成的丹炉，炉火更旺。"),
    ("玄铁丹鼎", "furnace_alchemy_dark_iron", "三足玄铁丹鼎，可炼筑基级丹药。"),
    ("赤焰丹炉", "furnace_alchemy_red_flame", "以熔岩之心为炉芯，丹火炽烈。"),
    ("紫金丹炉", "furnace_alchemy_purple_gold", "紫金铸就，能承受元婴级丹药的药力。"),
    ("星辰丹鼎", "furnace_alchemy_star", "鼎身镶嵌星核，炉火中有星光流转。"),
    ("太虚丹鼎", "furnace_alchemy_void", "半虚半实的丹鼎，能炼太虚之药。"),
    ("乾坤神鼎", "furnace_alchemy_heaven_earth", "鼎内自成乾坤，万药可融。"),
    ("八卦仙炉", "furnace_alchemy_bagua", "仿兜率宫八卦炉所铸，可炼仙丹。"),
    ("鸿蒙造化鼎", "furnace_alchemy_primordial", "以鸿蒙紫气为火，丹成时天降异象。"),
]
FORGE_FURNACES = [
    ("粗石熔炉", "furnace_forge_rough_stone", "铁匠铺后院的石砌熔炉，打些凡铁兵器。"),
    ("青铜锻炉", "furnace_forge_bronze", "青云山下铁匠的锻炉，可锻灵器胚子。"),
    ("寒铁锻炉", "furnace_forge_cold_iron", "寒铁为壁，淬火时寒气四溢。"),
    ("玄火炼器炉", "furnace_forge_dark_fire", "以地火为引，能熔炼秘银。"),
    ("地心熔炉", "furnace_forge_earth_core", "引地心之火入炉，可炼元婴法宝。"),
    ("九幽魔焰炉", "furnace_forge_hell_flame", "炉中燃着九幽魔焰，锻出的兵器带着煞气。"),
    ("星陨神炉", "furnace_forge_meteor", "以陨星铁铸成的神炉。"),
    ("太虚炼器炉", "furnace_forge_void", "炉内虚空翻涌，可锻太虚神兵。"),
    ("天工神炉", "furnace_forge_heavenly", "天庭工部的神炉，锻造仙器所用。"),
    ("鸿蒙造化炉", "furnace_forge_primordial", "可锻鸿蒙至宝的造化神炉。"),
]

# Pills, per stage: five pills (cultivation, healing, attack, defense,
# health), each (name, icon, description).  Their values come from the
# stage's scale (make_pills).
PILLS = [
    [("养气丹", "pill_nourish_qi", "最基础的丹药，服下后丹田温热。"),
     ("金疮药", "pill_wound_salve", "江湖郎中的金疮药，止血生肌。"),
     ("虎力丸", "pill_tiger_strength", "以虎骨入药，服后力大如虎。"),
     ("铁骨丸", "pill_iron_bone", "强筋健骨的丸药，令皮肉坚韧。"),
     ("强身丸", "pill_body_strength", "固本培元，气血渐旺。")],
    [("聚气丹", "pill_gathering_qi", "汇聚天地灵气于丹田，炼气修士必备。"),
     ("回春丹", "pill_spring_return", "服之如沐春风，伤势尽复。"),
     ("狂狼丹", "pill_wild_wolf", "以青鬃狼血炼成，令人凶性大发。"),
     ("磐石丹", "pill_boulder", "服后肌肤如磐石般坚硬。"),
     ("培元丹", "pill_root_cultivation", "培补元气，延年益寿。")],
    [("筑基丹", "pill_foundation", "筑就道基的宝丹，可大增修为。"),
     ("生肌丹", "pill_flesh_regrowth", "断肢亦能重生的疗伤圣药。"),
     ("破甲丹", "pill_armor_break", "服后出手能破开妖兽鳞甲。"),
     ("金刚丹", "pill_vajra", "金刚不坏，百邪难侵。"),
     ("蕴血丹", "pill_blood_essence", "蕴养气血，生命绵长。")],
    [("结金丹", "pill_golden_core", "助修士凝结金丹的灵丹。"),
     ("续命丹", "pill_life_extension", "吊住一口气便能救回性命。"),
     ("烈阳丹", "pill_blazing_sun", "至阳之丹，出手如烈日当空。"),
     ("玄龟丹", "pill_black_turtle", "以千年老龟甲入药，防御大增。"),
     ("气血丹", "pill_qi_blood", "气血双补，攻守兼备。")],
    [("凝婴丹", "pill_nascent_soul", "凝聚元婴的宝丹，元婴修士以此温养元婴。"),
     ("还魂丹", "pill_soul_return", "魂魄离体亦可召回的神丹。"),
     ("裂天丹", "pill_sky_rending", "服后一击可裂山断岳。"),
     ("不动丹", "pill_immovable", "心如不动明王，外邪难侵。"),
     ("长生丹", "pill_longevity", "增寿百年的灵丹。")],
    [("化神丹", "pill_spirit_transform", "化神修士感悟天地时所服的神丹。"),
     ("天元续命丹", "pill_heaven_life", "以天元露炼成，重伤垂死亦能复原。"),
     ("斩神丹", "pill_god_slaying", "杀伐之丹，锋芒毕露。"),
     ("星辰护体丹", "pill_star_guard", "星光护体，万法不侵。"),
     ("龙血丹", "pill_dragon_blood", "以蛟龙精血炼成，气血如龙。")],
    [("太虚丹", "pill_great_void", "服之神游太虚，修为精进。"),
     ("凤凰涅槃丹", "pill_phoenix_rebirth", "凤凰涅槃之力凝于一丹，伤势尽复。"),
     ("太虚剑丹", "pill_void_sword", "剑意凝丹，出手凌厉。"),
     ("玄武丹", "pill_tortoise_guard", "玄武真意护身，固若金汤。"),
     ("混沌丹", "pill_chaos", "混沌之气淬体，气血无穷。")],
    [("合道丹", "pill_dao_union", "助人身合大道的宝丹。"),
     ("不死丹", "pill_undying", "以不死神草炼成，肉身不灭。"),
     ("洪荒战丹", "pill_primal_war", "洪荒凶兽精血炼成的战丹。"),
     ("神将丹", "pill_god_general", "神将护体之丹。"),
     ("造化丹", "pill_creation", "夺天地造化，气血充盈。")],
    [("大乘丹", "pill_great_vehicle", "大乘修士冲击瓶颈所用的仙丹。"),
     ("蟠桃仙丹", "pill_peach_immortal", "以蟠桃炼成的仙丹，万伤皆愈。"),
     ("天罡丹", "pill_heavenly_gale", "天罡之力凝于丹中。"),
     ("仙甲丹", "pill_immortal_armor", "服后仙光护体。"),
     ("九转金丹", "pill_nine_turn", "九转方成的金丹，补益无穷。")],
    [("鸿蒙丹", "pill_primordial", "鸿蒙紫气凝成的无上仙丹。"),
     ("天道还元丹", "pill_heaven_restore", "天道灵泉炼成，一息之间伤愈如初。"),
     ("混元神丹", "pill_origin_god", "混元之力，万法归一。"),
     ("天道护体丹", "pill_heaven_guard", "天道护佑，诸邪退避。"),
     ("不朽神丹", "pill_immortal_body", "肉身不朽，气血长存。")],
]

# Limited pills that raise a chance attribute; each may be used only a fixed
# number of times over the whole game.  (name, icon, effect type, value per
# pill, use limit, stage of the furnace that makes it, description)
CHANCE_PILLS = [
    ("灵猫丹", "pill_lynx", 6, 2, 20, 2, "服后身形如灵猫般轻巧，闪避提高。"),
    ("鹰目丹", "pill_eagle_eye", 7, 2, 20, 2, "目光如鹰，出手更准。"),
    ("破军丹", "pill_army_breaker", 8, 10, 20, 3, "杀意凝丹，暴击伤害提高。"),
    ("会心丹", "pill_true_heart", 9, 2, 20, 3, "心神合一，更易击中要害。"),
    ("连环丹", "pill_chain_strike", 10, 2, 20, 4, "气脉相连，出手往往连发两击。"),
    ("荆棘丹", "pill_thorn", 11, 2, 20, 4, "皮肤生出无形荆棘，反伤来犯之敌。"),
    ("幻影丹", "pill_phantom", 6, 3, 20, 6, "身化幻影，敌人难以捕捉。"),
    ("天眼丹", "pill_heaven_eye", 7, 3, 20, 6, "开启天眼，洞察破绽。"),
    ("诛仙丹", "pill_immortal_slayer", 8, 15, 20, 7, "诛仙剑意凝丹，暴击伤害大增。"),
    ("无双丹", "pill_peerless", 9, 3, 20, 7, "一击无双，暴击大增。"),
    ("雷霆丹", "pill_thunder", 10, 3, 20, 8, "雷霆之势，连击不绝。"),
    ("玄甲丹", "pill_dark_armor", 11, 3, 20, 8, "玄甲护体，反震来敌。"),
]

# Technique books: (name, icon, attribute type, stage, description).
BOOKS = [
    ("吐纳诀", "book_breathing_art", 1, 0, "引气入体的吐纳法门，修炼速度提高。"),
    ("长拳谱", "book_long_fist", 2, 0, "村中武师传下的拳谱，攻击提高。"),
    ("铁布衫", "book_iron_shirt", 3, 0, "横练外功，防御提高。"),
    ("青木长生功", "book_green_wood_life", 4, 1, "取青木生生不息之意，生命提高。"),
    ("灵蛇步", "book_spirit_snake_step", 5, 1, "步法如灵蛇游走，闪避提高。"),
    ("小周天功", "book_small_circuit", 1, 2, "运转小周天的心法，修炼速度提高。"),
    ("开山掌", "book_mountain_palm", 2, 2, "一掌开山，攻击提高。"),
    ("鹰眼术", "book_eagle_eye", 6, 2, "目力如鹰，命中提高。"),
    ("金钟罩", "book_golden_bell", 3, 3, "真气化钟护体，防御提高。"),
    ("疾风剑诀", "book_gale_sword", 7, 3, "剑出如疾风，暴击提高。"),
    ("烈火诀", "book_blazing_fire", 8, 3, "真火附刃，暴击伤害提高。"),
    ("大周天功", "book_great_circuit", 1, 4, "运转大周天的心法，修炼速度大增。"),
    ("五行遁法", "book_five_element_escape", 5, 4, "借五行之力遁走，闪避提高。"),
    ("裂天刀法", "book_sky_rending_blade", 2, 5, "一刀裂天，攻击大增。"),
    ("连环剑阵", "book_chain_sword_array", 9, 5, "剑阵连环，连击提高。"),
    ("不动明王身", "book_immovable_king", 3, 5, "身如不动明王，防御大增。"),
    ("九转玄功", "book_nine_turn_art", 4, 6, "九转淬体的玄功，生命大增。"),
    ("荆棘护体诀", "book_thorn_guard", 10, 6, "护体真气如荆棘，反伤提高。"),
    ("太虚剑经", "book_void_sword_canon", 2, 7, "太虚剑宗的镇宗剑经，攻击大增。"),
    ("混元真经", "book_origin_canon", 1, 7, "混元一气的真经，修炼速度大增。"),
    ("天眼通", "book_heaven_eye", 6, 8, "神通天眼，命中大增。"),
    ("万象天功", "book_myriad_phenomena", 7, 8, "包罗万象的天功，暴击大增。"),
    ("大衍神诀", "book_great_derivation", 3, 9, "大衍之数推演攻防，防御大增。"),
    ("鸿蒙紫气诀", "book_primordial_qi", 4, 9, "吐纳鸿蒙紫气，生命大增。"),
]

# Maps 1 .. 45: (name, icon, drop theme, JinDan element material or 0,
# description, [two ordinary monsters], boss), monsters as (name, icon,
# archetype).  The drop theme weights the map's tap drops: "stone" spirit
# stones, "herb" herbs, "ore" ores, "beast" beast parts, "even" all alike.
MAPS = [
    # 淬体: the mortal lands around the village
    ("青石村", "map_green_stone_village", "even", 0, "你出生的小山村，村外田埂与林边常有野兽出没，修行之路由此开始。",
     [("野狗", "monster_wild_dog", "brute"), ("山鼠精", "monster_mountain_rat", "swift")],
     ("独眼狼王", "monster_one_eyed_wolf_king", "brute")),
    ("后山竹林", "map_back_bamboo_forest", "herb", 0, "村后连绵的竹海，竹下生着不少草药，也藏着毒蛇猛兽。",
     [("竹叶青", "monster_bamboo_viper", "venom"), ("野猪", "monster_wild_boar", "armored")],
     ("花斑猛虎", "monster_spotted_tiger", "brute")),
    ("黑风岭", "map_black_wind_ridge", "stone", 0, "山贼盘踞的险岭，劫来的财物都藏在寨中。",
     [("山贼喽啰", "monster_bandit", "balanced"), ("黑风狼", "monster_black_wind_wolf", "swift")],
     ("黑风寨主", "monster_bandit_chief", "balanced")),
    ("落霞溪谷", "map_sunset_creek", "herb", 0, "夕阳映照下的溪谷，水边灵草繁茂，谷底住着一只老龟。",
     [("溪谷巨蛙", "monster_giant_frog", "thorn"), ("赤尾狐", "monster_red_tail_fox", "swift")],
     ("千年老龟", "monster_old_turtle", "armored")),
    ("废弃矿洞", "map_abandoned_mine", "ore", 0, "早年采铁的矿洞，矿工逃散后成了毒虫的巢穴。",
     [("矿洞蝙蝠", "monster_cave_bat", "swift"), ("石皮蜥", "monster_stone_lizard", "armored")],
     ("铁甲蜈蚣", "monster_iron_centipede", "venom")),
    # 炼气: the foothills of the Green Cloud sect
    ("青云山麓", "map_green_cloud_foothills", "herb", 0, "青云宗山门之外的山林，灵气渐浓，妖兽也开了灵智。",
     [("灵猿", "monster_spirit_ape", "brute"), ("青鬃狼", "monster_green_mane_wolf", "swift")],
     ("青云山君", "monster_mountain_lord_tiger", "brute")),
    ("迷雾沼泽", "map_misty_swamp", "herb", 0, "终年白雾笼罩的沼泽，毒物横行，却也长着珍稀药草。",
     [("沼泽毒蟾", "monster_poison_toad", "venom"), ("腐骨鳄", "monster_rotbone_crocodile", "armored")],
     ("沼泽妖蛟", "monster_swamp_jiao", "caster")),
    ("赤焰峡谷", "map_red_flame_canyon", "ore", 0, "地火外泄的峡谷，岩壁中嵌着赤铜矿脉。",
     [("火蜥蜴", "monster_fire_lizard", "caster"), ("焰尾蝎", "monster_flame_scorpion", "venom")],
     ("赤焰狮王", "monster_flame_lion_king", "brute")),
    ("寒潭古洞", "map_cold_pool_cave", "ore", 0, "洞中寒潭千年不冻，潭底沉着寒铁。",
     [("冰魄蝠", "monster_ice_bat", "swift"), ("寒潭水妖", "monster_cold_pool_spirit", "caster")],
     ("玄冰巨蟒", "monster_ice_python", "armored")),
    # 道基: the wild lands beyond the sect
    ("万妖林外围", "map_myriad_demon_forest", "beast", 0, "万妖林的外围，树木成精，群妖出没。",
     [("妖化野狼", "monster_demonized_wolf", "brute"), ("树妖", "monster_tree_demon", "thorn")],
     ("千年树妖", "monster_ancient_tree_demon", "thorn")),
    ("荒古战场", "map_ancient_battlefield", "stone", 0, "上古大战的遗迹，阴兵夜夜操练，遍地都是遗落的财宝。",
     [("阴兵", "monster_ghost_soldier", "balanced"), ("骷髅武士", "monster_skeleton_warrior", "armored")],
     ("战魂将军", "monster_war_soul_general", "brute")),
    ("天坑地窟", "map_sinkhole_cavern", "ore", 0, "大地塌陷而成的天坑，坑底地窟四通八达，蛛网密布。",
     [("地穴魔蛛", "monster_cave_spider", "venom"), ("穿山甲妖", "monster_pangolin_demon", "armored")],
     ("地穴蛛后", "monster_spider_queen", "venom")),
    ("落雷崖", "map_thunder_cliff", "ore", 0, "终年雷暴不息的悬崖，崖上古木尽成雷击木。",
     [("雷鹰", "monster_thunder_eagle", "swift"), ("电光貂", "monster_lightning_marten", "caster")],
     ("雷翼大鹏", "monster_thunder_roc", "swift")),
    ("血煞宗废墟", "map_blood_sect_ruins", "stone", 0, "被正道剿灭的魔门遗址，血煞之气至今未散。",
     [("血煞弟子", "monster_blood_disciple", "caster"), ("血尸", "monster_blood_zombie", "brute")],
     ("血煞老祖残魂", "monster_blood_ancestor", "caster")),
    # 金丹: the eastern sea and the high mountains
    ("东海之滨", "map_east_sea_shore", "herb", 91, "碧波万顷的东海岸，海妖时常上岸作乱。",
     [("海妖", "monster_sea_siren", "caster"), ("巨钳蟹", "monster_giant_crab", "armored")],
     ("鲛人统领", "monster_merfolk_captain", "balanced")),
    ("珊瑚秘境", "map_coral_realm", "stone", 93, "海底珊瑚林中的秘境，夜叉一族守着成堆的珍宝。",
     [("珊瑚蛇妖", "monster_coral_serpent", "venom"), ("夜叉", "monster_yaksha", "brute")],
     ("夜叉王", "monster_yaksha_king", "brute")),
    ("火山熔岩窟", "map_volcano_lava_cave", "ore", 92, "活火山的腹地，熔岩河中游走着火焰生灵。",
     [("熔岩巨人", "monster_lava_giant", "armored"), ("火鸦", "monster_fire_crow", "swift")],
     ("炎魔", "monster_flame_demon", "caster")),
    ("昆仑雪域", "map_kunlun_snowfield", "herb", 90, "昆仑山巅的万里雪原，冰川下埋着上古灵药。",
     [("雪狼", "monster_snow_wolf", "swift"), ("冰原巨熊", "monster_ice_bear", "brute")],
     ("雪域白猿", "monster_white_snow_ape", "brute")),
    # 元婴: the graves of the ancients
    ("古剑冢", "map_ancient_sword_tomb", "ore", 89, "万千古剑埋骨之地，剑意冲霄，连飞鸟都不敢靠近。",
     [("剑灵", "monster_sword_spirit", "swift"), ("锈甲傀儡", "monster_rusted_puppet", "armored")],
     ("剑冢守墓人", "monster_tomb_keeper", "balanced")),
    ("幽冥鬼域", "map_nether_ghost_realm", "stone", 91, "阴阳交界的鬼域，孤魂野鬼游荡其间。",
     [("勾魂使", "monster_soul_reaper", "caster"), ("怨灵", "monster_vengeful_spirit", "swift")],
     ("鬼王", "monster_ghost_king", "caster")),
    ("上古药园", "map_ancient_herb_garden", "herb", 90, "上古大能开辟的药园，园中灵药已成精怪。",
     [("藤蔓妖", "monster_vine_demon", "thorn"), ("守园灵鹿", "monster_garden_deer", "balanced")],
     ("万年参王", "monster_ginseng_king", "thorn")),
    ("妖皇陵", "map_demon_emperor_tomb", "beast", 93, "上古妖皇的陵寝，陪葬的妖兽骸骨堆积如山。",
     [("妖皇卫", "monster_demon_guard", "armored"), ("石像鬼", "monster_gargoyle", "brute")],
     ("妖皇残影", "monster_demon_emperor_shadow", "brute")),
    ("天魔裂隙", "map_heaven_demon_rift", "stone", 92, "天地间撕开的一道裂隙，域外天魔由此渗入。",
     [("天魔傀儡", "monster_demon_puppet", "armored"), ("域外魔物", "monster_outer_fiend", "venom")],
     ("天魔分身", "monster_heaven_demon_avatar", "caster")),
    # 化神: the fallen stars and the dragon abyss
    ("九幽炼狱", "map_nine_nether_hell", "ore", 92, "九幽之下的炼狱，魔焰焚烧着罪孽深重的魂魄。",
     [("炼狱魔犬", "monster_hell_hound", "brute"), ("火狱判官", "monster_hell_judge", "caster")],
     ("九幽魔君", "monster_nether_demon_lord", "caster")),
    ("星陨荒原", "map_meteor_wasteland", "ore", 89, "群星坠落之地，陨铁遍野，星兽在坑洞中栖息。",
     [("陨星魔像", "monster_meteor_golem", "armored"), ("星兽", "monster_star_beast", "swift")],
     ("星空巨兽", "monster_star_behemoth", "brute")),
    ("虚空迷城", "map_void_maze_city", "stone", 91, "悬浮在虚空中的古城，街巷会自行变换。",
     [("虚空行者", "monster_void_walker", "swift"), ("镜妖", "monster_mirror_demon", "thorn")],
     ("迷城之主", "monster_maze_lord", "caster")),
    ("龙渊", "map_dragon_abyss", "beast", 90, "群龙栖息的深渊，龙吟之声可震碎金石。",
     [("蛟龙", "monster_flood_dragon", "brute"), ("龙卫", "monster_dragon_guard", "armored")],
     ("黑龙王", "monster_black_dragon_king", "brute")),
    # 练虚: illusions and the four divine beasts
    ("太虚幻境", "map_great_void_illusion", "herb", 91, "虚实难辨的幻境，心志不坚者会被心魔吞噬。",
     [("幻妖", "monster_illusion_demon", "swift"), ("心魔", "monster_heart_demon", "caster")],
     ("太虚心魔", "monster_void_heart_demon", "caster")),
    ("混沌海", "map_chaos_sea", "stone", 93, "天地未分时留下的混沌之海，海兽大如山岳。",
     [("混沌海兽", "monster_chaos_sea_beast", "brute"), ("吞天鲸", "monster_sky_devouring_whale", "armored")],
     ("混沌海皇", "monster_chaos_sea_emperor", "balanced")),
    ("万剑山", "map_myriad_sword_mountain", "ore", 89, "山上插满万柄神剑，每一柄都有剑灵守护。",
     [("剑奴", "monster_sword_slave", "balanced"), ("剑魔", "monster_sword_demon", "venom")],
     ("万剑之主", "monster_sword_master", "swift")),
    ("凤凰林", "map_phoenix_forest", "herb", 92, "梧桐成林，凤凰栖于其上，林中火光不灭。",
     [("火凤幼雏", "monster_phoenix_chick", "caster"), ("梧桐守卫", "monster_wutong_guard", "thorn")],
     ("涅槃火凤", "monster_nirvana_phoenix", "caster")),
    ("玄武岛", "map_black_tortoise_isle", "beast", 93, "北海中的孤岛，传说岛本身便是玄武的背甲。",
     [("玄龟卫士", "monster_tortoise_guard", "armored"), ("灵蛇", "monster_spirit_serpent", "venom")],
     ("玄武真身", "monster_black_tortoise", "armored")),
    # 合体: the battlefields of the gods
    ("封神台", "map_deification_platform", "stone", 89, "上古封神之所，神将的英灵仍在台上守候。",
     [("神将", "monster_god_general", "balanced"), ("天兵", "monster_heaven_soldier", "armored")],
     ("封神台守将", "monster_platform_guardian", "brute")),
    ("不周山", "map_buzhou_mountain", "ore", 93, "曾经撑天的神山，山体断裂处神石裸露。",
     [("山岳巨神", "monster_mountain_giant", "armored"), ("共工遗民", "monster_gonggong_remnant", "brute")],
     ("不周山神", "monster_buzhou_god", "armored")),
    ("归墟", "map_guixu_abyss", "stone", 91, "万水归流的无底深渊，沉没着无数上古遗宝。",
     [("归墟守卫", "monster_abyss_guard", "thorn"), ("深渊魔", "monster_abyss_fiend", "caster")],
     ("归墟之主", "monster_abyss_lord", "caster")),
    ("洪荒古域", "map_primal_wilds", "beast", 90, "洪荒凶兽横行的古老大陆，四大凶兽的后裔仍在此地称霸。",
     [("穷奇", "monster_qiongqi", "brute"), ("梼杌", "monster_taowu", "armored")],
     ("饕餮", "monster_taotie", "brute")),
    # 大乘: the heavenly court
    ("南天门", "map_south_heaven_gate", "stone", 89, "天庭的门户，天兵天将日夜把守。",
     [("守门天兵", "monster_gate_soldier", "armored"), ("巨灵神", "monster_giant_spirit_god", "brute")],
     ("增长天王", "monster_heavenly_king", "balanced")),
    ("瑶池", "map_jade_pool", "herb", 90, "王母的仙池，池畔蟠桃园中仙果累累。",
     [("瑶池仙鹤", "monster_jade_pool_crane", "swift"), ("青鸾", "monster_blue_luan", "caster")],
     ("瑶池守护神女", "monster_jade_pool_goddess", "caster")),
    ("兜率宫", "map_tushita_palace", "ore", 92, "太上老君炼丹的宫阙，八卦炉中丹火万年不熄。",
     [("看炉童子", "monster_furnace_boy", "caster"), ("金角灵兽", "monster_golden_horn_beast", "brute")],
     ("八卦炉火灵", "monster_bagua_fire_spirit", "caster")),
    ("凌霄宝殿", "map_lingxiao_palace", "stone", 93, "天庭正殿，金甲神将列于两侧，雷部诸神司掌天罚。",
     [("金甲神将", "monster_golden_armor_general", "armored"), ("雷部天君", "monster_thunder_lord", "swift")],
     ("雷部正神", "monster_thunder_god", "caster")),
    ("三十三重天", "map_thirty_three_heavens", "beast", 91, "天外有天，三十三重天之上便是离恨天。",
     [("天外飞仙", "monster_flying_immortal", "swift"), ("护法金刚", "monster_dharma_vajra", "armored")],
     ("离恨天主", "monster_lihen_lord", "balanced")),
    # 散仙: beyond the heavens
    ("九天罡风", "map_nine_heaven_gale", "ore", 89, "九天之上的罡风层，风刃可削金断玉。",
     [("罡风灵", "monster_gale_spirit", "swift"), ("天风鹏", "monster_sky_wind_roc", "brute")],
     ("风伯", "monster_wind_god", "swift")),
    ("星河天宫", "map_galaxy_palace", "stone", 91, "星河中央的天宫，周天星宿各守其位。",
     [("星宿神官", "monster_star_officer", "caster"), ("斗部神将", "monster_dipper_general", "armored")],
     ("北斗星君", "monster_big_dipper_lord", "caster")),
    ("混元天外", "map_beyond_origin", "herb", 92, "天地之外的混元之境，魔神在虚无中沉睡。",
     [("混元魔神", "monster_origin_demon_god", "brute"), ("虚无之影", "monster_void_shadow", "swift")],
     ("混元魔祖", "monster_origin_demon_ancestor", "caster")),
    ("鸿蒙之巅", "map_primordial_summit", "beast", 93, "鸿蒙初开之处，天道本源在此显化，唯有至强者方能登临。",
     [("天道守护者", "monster_dao_guardian", "armored"), ("大道化身", "monster_dao_avatar", "balanced")],
     ("天道之影", "monster_heaven_dao_shadow", "caster")),
]

# Menu cards granted by a boss the first time it is beaten, early on.
MAP_EXTRA_DROP = {1: "adshop", 2: "backpack", 3: "maps"}

# Equipment slots the five bosses of the mortal stage drop, before the first
# forge stands: sword, clothes, shoes, necklace, bracelet.
BOSS0_SLOTS = [1, 2, 6, 3, 4]

# Workshop cards a boss grants (besides the market, which sells them too).
BOSS_WORKSHOP = {4: 1, 6: 2, 8: 3}


# The stage of each map: five maps for the even stages, four for the odd.
MAP_STAGE = [0] * 5 + [1] * 4 + [2] * 5 + [3] * 4 + [4] * 5 + [5] * 4 + [6] * 5 + [7] * 4 + [8] * 5 + [9] * 4
# Where the maps of a stage lie within its ten levels.
MAP_OFFSETS = {5: [0, 2, 4, 6, 9], 4: [1, 3, 6, 8]}


def map_stage(map_id):
    return MAP_STAGE[map_id - 1]


def map_level(map_id):
    """The main level a map is meant for."""
    s = map_stage(map_id)
    first = MAP_STAGE.index(s) + 1
    offsets = MAP_OFFSETS[MAP_STAGE.count(s)]
    if s == 9:
        offsets = [2, 4, 7, 9]
    return 10 * s + 1 + offsets[map_id - first]


# --------------------------------------------------------------------------
# The level curve.  Base attributes grow 7.5 % a level; cultivation per tick
# 6.2 % a level.  Everything else in the game is measured against them.
# --------------------------------------------------------------------------

GROWTH = 1.075
EXP_GROWTH = 1.062
MAX_LEVEL = 100


def base_attack(level):
    return round(20 * GROWTH ** (level - 1) + 2 * (level - 1))


def base_defense(level):
    return round(8 * GROWTH ** (level - 1) + (level - 1))


def base_health(level):
    return round(200 * GROWTH ** (level - 1) + 20 * (level - 1))


def base_exp(level):
    return round(5 * EXP_GROWTH ** (level - 1))


# Chance attributes of the level rows, in thousandths.
def level_chances(level):
    n = level - 1
    return {
        "dodge": 10 + (12 * n) // 10,
        "accurate": 20 + (15 * n) // 10,
        "crit": 30 + n,
        "critDamage": 5 * n,
        "doubleHit": 10 + (6 * n) // 10,
        "reflect": n // 2,
    }


def nice(x, digits=3):
    """x rounded to a few significant digits, so table values read well."""
    if x <= 0:
        return 0
    if x < 10 ** digits:
        return int(round(x))
    p = 10 ** (int(math.floor(math.log10(x))) - digits + 1)
    return int(round(x / p) * p)


def solve_ratio(first, count, total):
    """r with first * (r + r^2 + ... + r^count) = total."""
    lo, hi = 1.0, 2.0
    for _ in range(200):
        mid = (lo + hi) / 2
        if sum(first * mid ** i for i in range(1, count + 1)) > total:
            hi = mid
        else:
            lo = mid
    return (lo + hi) / 2


def level_seconds():
    """Seconds a steady player spends at each level 1 .. 99: a minute at
    level 1, growing 75 % a level through the mortal stage, then a steady
    growth that brings the player to level 100 on day TOTAL_DAYS."""
    t = {lv: 60.0 * 1.75 ** (lv - 1) for lv in range(1, 11)}
    rest = TOTAL_DAYS * 86400 - sum(t.values())
    r = solve_ratio(t[10], MAX_LEVEL - 1 - 10, rest)
    for lv in range(11, MAX_LEVEL):
        t[lv] = t[10] * r ** (lv - 10)
    return t


LEVEL_SECONDS = level_seconds()


def day_of_level(level):
    """Day on which a steady player reaches a level."""
    return sum(LEVEL_SECONDS[lv] for lv in range(1, level)) / 86400


# Reference level of the goods of stage s: they are made for the middle and
# late part of the stage, where the player who crafts them stands.
def ref_level(s):
    return 10 * s + 7


# --------------------------------------------------------------------------
# Materials: herbs and ores.  Value (effect1) doubles with every stage.
# --------------------------------------------------------------------------

def herb_values(s):
    v = 10 * 2 ** s
    heal = nice(0.06 * base_health(ref_level(s)), 2)
    exp = nice(base_exp(ref_level(s)) * 40, 2)
    # (effect1, effect2, effect3)
    return [(v, 0, 0), (v * 4 // 5, heal, 0), (v * 4 // 5, 0, exp)]


def ore_values(s):
    v = 10 * 2 ** s
    return [v, v * 9 // 10, v * 4 // 5]


def material_price(s):
    """Spirit stones paid when a herb or ore of stage s is sold."""
    return max(1, round(value_unit(s) / 2))


# --------------------------------------------------------------------------
# Equipment: six slots; a full set of stage s adds about 70 % attack, 75 %
# defense and 50 % health to the level row at the stage's reference level.
# --------------------------------------------------------------------------

# slot -> list of (attribute type, share of base or absolute chance)
def equipment_properties(s, slot):
    r = ref_level(s)
    atk, dfn, hp = base_attack(r), base_defense(r), base_health(r)
    props = {
        1: [(2, 0.45 * atk), (7, 8 + 4 * s), (8, 30 + 20 * s)],
        2: [(3, 0.50 * dfn), (4, 0.25 * hp)],
        3: [(4, 0.25 * hp), (6, 10 + 5 * s)],
        4: [(2, 0.15 * atk), (9, 6 + 3 * s)],
        5: [(2, 0.10 * atk), (7, 6 + 3 * s), (10, 5 + 3 * s)],
        6: [(3, 0.25 * dfn), (5, 8 + 4 * s)],
    }[slot]
    # Pieces of the higher stages carry one more property.
    if s >= 3 and slot == 2:
        props.append((10, 4 + 2 * s))
    if s >= 5 and slot == 1:
        props.append((9, 4 + 2 * s))
    if s >= 6 and slot == 6:
        props.append((6, 6 + 3 * s))
    if s >= 4 and slot == 3:
        props.append((5, 5 + 2 * s))
    return props


def equipment_ranges(s, slot):
    """{attribute type: (min, max)} of one piece."""
    out = {}
    for attr, v in equipment_properties(s, slot):
        if attr <= 4:
            lo, hi = max(1, int(v * 0.85)), max(1, int(math.ceil(v * 1.15)))
        else:
            lo, hi = max(1, int(v * 0.75)), max(1, int(math.ceil(v * 1.25)))
        out[attr] = (lo, hi)
    return out


# --------------------------------------------------------------------------
# Pills.  A steady player makes about PILLS_PER_DAY pills a day once an
# alchemy furnace stands on the board; a tier's furnace weights decide the
# mix (exp 30, healing 22, attack 16, defense 16, health 16).
# --------------------------------------------------------------------------

PILL_WEIGHTS = [30, 22, 16, 16, 16]
PILLS_PER_DAY = 40


def pill_values(s):
    """[(attrEffect, {effect type: value})] of the five pills of stage s."""
    r = ref_level(s)
    exp = nice(base_exp(r) * 600, 3)
    cure = nice(1.2 * base_health(r), 3)
    atk = max(1, round(0.0025 * base_attack(r)))
    dfn = max(1, round(0.0025 * base_defense(r)))
    hp = max(2, round(0.0025 * base_health(r)))
    pills = [("1", {1: exp}), ("2", {2: cure}), ("3", {3: atk}), ("4", {4: dfn}), ("5", {5: hp})]
    # From the JinDan stage on, the health pill also hardens the body, and
    # from the HuaShen stage on the attack pill also adds a little health.
    if s >= 3:
        pills[4] = ("4_5", {4: max(1, dfn // 2), 5: hp})
    if s >= 5:
        pills[2] = ("3_5", {3: atk, 5: max(1, hp // 3)})
    return pills


# --------------------------------------------------------------------------
# Technique books: a finished book adds about 12 % of the level row's attack,
# defense or health at its stage's reference level, or 30 % of the level's
# cultivation, or a few percent of a chance attribute.
# --------------------------------------------------------------------------

def book_numbers(attr, s):
    """(effect per level, learnCD seconds, maxLevel)."""
    r = ref_level(s)
    max_level = 10 + 4 * s
    learn_cd = nice(300 * 1.5 ** s, 2)
    total = {
        1: 0.3 * base_exp(r),
        2: 0.12 * base_attack(r),
        3: 0.12 * base_defense(r),
        4: 0.12 * base_health(r),
        5: 30 + 5 * s,
        6: 30 + 5 * s,
        7: 30 + 5 * s,
        8: 100 + 20 * s,
        9: 25 + 5 * s,
        10: 25 + 5 * s,
    }[attr]
    return max(1, round(total / max_level)), learn_cd, max_level


# --------------------------------------------------------------------------
# Furnaces and blueprints.
# --------------------------------------------------------------------------

def alchemy_furnace_numbers(s):
    condition = 6 * 10 * 2 ** s
    products = 20 + 5 * s
    return condition, condition * products, products


def forge_furnace_numbers(s):
    condition = 10 * 10 * 2 ** s
    products = 10 + 2 * s
    return condition, condition * products, products


# --------------------------------------------------------------------------
# Realms.  The realm cards open at the levels of the stage tips: LianQi at
# 11, DaoJi at 21, JinDan at 31, YuanYing at 41, HuaShen at 51, LianXu at
# 61, HeTi at 71.
# --------------------------------------------------------------------------

REALMS = [
    # realm number, name, icon, level, description
    (1, "炼气", "realm_lianqi", 11, "引天地灵气入体，每日可采气数次，随机获得修为与各项属性。"),
    (2, "道基", "realm_daoji", 21, "筑就道基。将道基灵材拖到此卡上可积累成长，道基越高，修炼越快，攻防越强。"),
    (3, "金丹", "realm_jindan", 31, "凝结金丹。以五行灵材分别淬炼金丹的五种属性，每种最高三百级。"),
    (4, "元婴", "realm_yuanying", 41, "孕育元婴。以凝婴丹等丹药提升元婴等级，每日可让元婴外出寻宝。"),
    (5, "化神", "realm_huashen", 51, "神识化入天地。每日感悟天地大道，永久获得修为与攻防生命。"),
    (6, "练虚", "realm_lianxu", 61, "参悟金木水火土五行法则，按百分比提升攻击、防御、生命与修炼速度。"),
    (7, "合体", "realm_heti", 71, "身合天地，参悟五行与时间、空间、轮回八大法则。"),
]


def realm_level_for(realm_number):
    return REALMS[realm_number - 1][3]


# DaoJi: 36 levels, four steps in each of nine grades.  The row of level j
# is what the player has while at level j; j is expected at main level
# 21 + 2 (j - 1).
DAOJI_GRADES = ["残缺", "凡品", "下品", "中品", "上品", "极品", "地阶", "天阶", "无暇"]
DAOJI_STEPS = ["初成", "小成", "大成", "圆满"]
DAOJI_LEVELS = len(DAOJI_GRADES) * len(DAOJI_STEPS)


def daoji_main_level(j):
    return 21 + 2 * (j - 1)


def daoji_row(j):
    lv = daoji_main_level(j)
    return {
        "level": j,
        "name": DAOJI_GRADES[(j - 1) // 4] + "道基·" + DAOJI_STEPS[(j - 1) % 4],
        "upgradeExp": nice(150 * 1.26 ** (j - 1), 2),
        "expBonus": max(1, round(0.25 * base_exp(lv))),
        "attack": round(0.15 * base_attack(lv)),
        "defense": round(0.15 * base_defense(lv)),
        "health": round(0.15 * base_health(lv)),
        "dodge": 2 + j,
        "accurate": 3 + j,
    }


# JinDan: 300 levels of each attribute; the value of level j is made for
# main level 31 + 69 j / 300 (three free levels a day from videos bring a
# player there).  One unit of material more every thirty levels.
JINDAN_LEVELS = 300


def jindan_main_level(j):
    return 31 + 69 * j / 300


def interp_base(fn, level):
    lo = int(math.floor(level))
    hi = min(MAX_LEVEL, lo + 1)
    f = level - lo
    return fn(lo) * (1 - f) + fn(hi) * f


def jindan_row(j):
    lv = jindan_main_level(j)
    return {
        "level": j,
        "upgradeExp": 1 + j // 30,
        "expSpeed": max(1, round(0.2 * interp_base(base_exp, lv))),
        "attack": round(0.15 * interp_base(base_attack, lv)),
        "defense": round(0.15 * interp_base(base_defense, lv)),
        "health": round(0.15 * interp_base(base_health, lv)),
        "critDamage": j,
    }


# HuaShen: 300 insights, each granting its row once; two a day for energy
# and three for videos, so with videos insight n comes at about main level
# 51 + 49 n / 300.  The gains add up to about a tenth of the level row.
HUASHEN_LEVELS = 300


def huashen_main_level(n):
    return 51 + 49 * n / 300


def huashen_row(n):
    lv = huashen_main_level(n)
    slope = math.log(GROWTH) * 49 / 300
    return {
        "level": n,
        "expReward": nice(interp_base(base_exp, lv) * 300, 3),
        "attack": max(1, round(0.10 * interp_base(base_attack, lv) * slope * 1.6)),
        "defense": max(1, round(0.10 * interp_base(base_defense, lv) * slope * 1.6)),
        "health": max(1, round(0.10 * interp_base(base_health, lv) * slope * 1.6)),
    }


# LianQi outcomes: (tier, weight, {attribute type: gain}, description).  The
# types are those of the LianQi realm: 1 exp, 2 attack, 3 defense, 4 health,
# 5 dodge, 6 accurate, 7 crit, 8 crit damage, 9 double hit, 10 reflect.  The
# tier weight is written on every row of the tier; the first row's counts.
Y = "<color=yellow>{}</color>"
LIANQI = [
    (1, 500, {1: 150}, "你静坐采气，一缕稀薄的灵气没入丹田，修为增加" + Y + "点。"),
    (1, 500, {2: 1}, "灵气在指尖凝成一点微芒，攻击提升" + Y + "点。"),
    (1, 500, {3: 1}, "灵气游走于皮膜之间，防御提升" + Y + "点。"),
    (1, 500, {4: 10}, "灵气温养气血，生命提升" + Y + "点。"),
    (1, 500, {1: 100, 4: 5}, "山风送来草木清气，修为增加" + Y + "点，生命提升" + Y + "点。"),
    (1, 500, {1: 80, 2: 1}, "你吐纳片刻，心神微定，修为增加" + Y + "点，攻击提升" + Y + "点。"),
    (2, 250, {1: 500}, "一道灵光自天边落下，修为增加" + Y + "点。"),
    (2, 250, {2: 2}, "灵气如针，刺通一处细小经脉，攻击提升" + Y + "点。"),
    (2, 250, {3: 2}, "周身毛孔开阖吐纳，防御提升" + Y + "点。"),
    (2, 250, {4: 25}, "灵气滋润五脏，生命提升" + Y + "点。"),
    (2, 250, {5: 1}, "身形随灵气流转而轻盈，闪避提升" + Y + "。"),
    (2, 250, {6: 1}, "灵台清明，目力更锐，命中提升" + Y + "。"),
    (3, 130, {1: 1500}, "<color=#33CCFF>灵潮涌动</color>，大股灵气灌入丹田，修为增加" + Y + "点。"),
    (3, 130, {2: 4, 3: 2}, "<color=#33CCFF>灵气淬体</color>，攻击提升" + Y + "点，防御提升" + Y + "点。"),
    (3, 130, {4: 60}, "<color=#33CCFF>灵泉洗身</color>，生命提升" + Y + "点。"),
    (3, 130, {7: 2}, "<color=#33CCFF>心神一凝</color>，看破万物破绽，暴击提升" + Y + "。"),
    (3, 130, {8: 8}, "<color=#33CCFF>锐气凝锋</color>，暴击伤害提升" + Y + "。"),
    (4, 70, {1: 5000}, "<color=#CC66FF>紫气东来</color>，一缕紫气入体，修为增加" + Y + "点。"),
    (4, 70, {2: 8}, "<color=#CC66FF>剑意初生</color>，攻击提升" + Y + "点。"),
    (4, 70, {3: 6, 4: 40}, "<color=#CC66FF>金身微成</color>，防御提升" + Y + "点，生命提升" + Y + "点。"),
    (4, 70, {9: 2}, "<color=#CC66FF>气脉贯通</color>，出手如连珠，连击提升" + Y + "。"),
    (4, 70, {10: 2}, "<color=#CC66FF>罡气护体</color>，反伤提升" + Y + "。"),
    (5, 40, {1: 15000, 4: 150}, "<color=orange>天降灵雨</color>，修为增加" + Y + "点，生命提升" + Y + "点。"),
    (5, 40, {2: 15, 7: 3}, "<color=orange>锋芒毕露</color>，攻击提升" + Y + "点，暴击提升" + Y + "。"),
    (5, 40, {5: 3, 6: 3}, "<color=orange>身法通玄</color>，闪避提升" + Y + "，命中提升" + Y + "。"),
    (6, 10, {1: 50000, 2: 30, 3: 20, 4: 300},
     "<color=red>天地异象</color>！万里灵气为你一人汇聚，修为增加" + Y + "点，攻击提升" + Y + "点，防御提升" + Y + "点，生命提升" + Y + "点。"),
    (6, 10, {7: 6, 8: 30, 9: 4},
     "<color=red>顿悟</color>！你于采气之中窥见一丝杀伐大道，暴击提升" + Y + "，暴击伤害提升" + Y + "，连击提升" + Y + "。"),
    (6, 10, {5: 5, 10: 5, 4: 200},
     "<color=red>灵体初成</color>！灵气化入骨血，闪避提升" + Y + "，反伤提升" + Y + "，生命提升" + Y + "点。"),
]


def percent_text(thousandths):
    """A chance in thousandths as the screens write it: 15 -> "1.5%"."""
    whole, tenth = divmod(thousandths, 10)
    return "{}%".format(whole) if tenth == 0 else "{}.{}%".format(whole, tenth)


def lianqi_desc(row):
    values = [str(v) if k <= 4 else percent_text(v) for k, v in row[2].items()]
    return row[3].format(*values)


# YuanYing: 30 levels.  Rising to a level costs exp pills of the stage the
# level belongs to (凝婴丹 for levels 1-5, 化神丹 for 6-10, ...).
YUANYING_LEVELS = 30


# --------------------------------------------------------------------------
# Detail-table ids and the catalogue.
# --------------------------------------------------------------------------

def beast_id(s, k):
    return 20 + 2 * s + k


def pill_med_id(s, k):  # k: 0 exp, 1 healing, 2 attack, 3 defense, 4 health
    return 5 * s + k + 1


def chance_pill_med_id(i):
    return 51 + i


def med_card(med_id):
    return 249 + med_id


def pill_card(s, k):
    return med_card(pill_med_id(s, k))


def book_card(i):
    return 380 + i


def stone_drop(value):
    """(card, min, max) of a spirit-stone drop worth about `value` stones.
    Counts are drawn from min up to but not including max."""
    for card in (CARD_STONE, CARD_STONE_MID, CARD_STONE_HIGH):
        n = value / STONE_VALUE[card]
        if n <= 500 or card == CARD_STONE_HIGH:
            lo = max(1, int(round(n * 0.6)))
            hi = max(lo + 1, int(round(n * 1.4)) + 1)
            return card, lo, hi
    raise AssertionError


def card(cid, name, ctype, sub, tier, icon, stack, price, desc, e1=0, e2=0, e3=0, bp=0):
    return {"id": cid, "name": name, "cardType": ctype, "subId": sub, "tier": tier, "icon": icon,
            "stackNum": stack, "sellPrice": price, "bpType": bp, "desc": desc,
            "effect1": e1, "effect2": e2, "effect3": e3}


STACK = 9999


def build_catalogue():
    cards = []
    # Maps
    for m, row in enumerate(MAPS, start=1):
        name, icon, _, _, desc = row[:5]
        cards.append(card(map_card(m), name, 1, m, map_stage(m) + 1, icon, 1, 0,
                          desc + "适合{}级前后的修士探索。".format(map_level(m))))
    cards.append(card(CARD_GIFT, "仙缘礼帖", 15, 0, 1, "gift_immortal_letter", 1, 0,
                      "青云宗寄来的礼帖，可领取一次灵石与灵材；若觉得这段修仙路有趣，也请为我们写下评价。"))
    cards.append(card(CARD_STONE, "下品灵石", 2, 0, 1, "coin_spirit_stone_low", STACK, 1,
                      "修仙界最常见的灵石，卖出后每颗计一灵石。"))
    cards.append(card(CARD_STONE_MID, "中品灵石", 2, 0, 4, "coin_spirit_stone_mid", STACK, 100,
                      "灵气凝实的中品灵石，卖出后每颗计一百灵石。"))
    cards.append(card(CARD_STONE_HIGH, "上品灵石", 2, 0, 7, "coin_spirit_stone_high", STACK, 10000,
                      "晶莹剔透的上品灵石，卖出后每颗计一万灵石。"))
    workshops = {
        1: ("灵脉", "workshop_spirit_vein", "一条可开采的灵脉。放上卡池即开始运转，每两分钟产出灵石，最多累积十二小时。"),
        2: ("灵药园", "workshop_herb_garden", "一方开垦好的灵药园。放上卡池即开始种植，每两分钟收获灵草，最多累积十二小时。"),
        3: ("矿脉", "workshop_ore_vein", "一条埋藏矿石的矿脉。放上卡池即开始开采，每两分钟产出矿石，最多累积十二小时。"),
    }
    for t, cid in WORKSHOP_CARDS.items():
        name, icon, desc = workshops[t]
        cards.append(card(cid, name, 12, t, 1, icon, STACK, 0, desc))
    for number, name, icon, _, desc in REALMS:
        cards.append(card(REALM_CARDS[number], name, 13, number, number + 1, icon, 1, 0, desc))
    # Common materials
    for s in range(10):
        for k in range(2):
            name, icon, desc = BEAST_PARTS[s][k]
            cards.append(card(beast_id(s, k), name, 3, 0, s + 1, icon, STACK, max(1, round(value_unit(s))),
                              desc + "可用于炼制丹炉与炼器炉。"))
    for cid, name, icon, desc in WORKSHOP_MATERIALS:
        cards.append(card(cid, name, 3, 0, 2 if cid < 43 else 5, icon, STACK, 50 if cid < 43 else 500, desc))
    # Realm-experience materials
    for cid, name, icon, value, s, desc in DAOJI_MATERIALS:
        cards.append(card(cid, name, 14, 0, s + 1, icon, STACK, max(1, round(value_unit(s))),
                          desc + "每个增加{}点道基成长。".format(value), e1=value))
    for cid, name, icon, _, desc in JINDAN_MATERIALS:
        cards.append(card(cid, name, 14, 0, 4, icon, STACK, 100,
                          desc + "在金丹界面中消耗；若拖到道基卡上，每个只算{}点道基成长。".format(JINDAN_DAOJI_VALUE),
                          e1=JINDAN_DAOJI_VALUE))
    # Herbs and ores
    for s in range(10):
        for k, (e1, e2, e3) in enumerate(herb_values(s)):
            name, icon, desc = HERBS[s][k]
            cards.append(card(herb_id(s, k), name, 6, 0, s + 1, icon, STACK, material_price(s),
                              desc + "投入丹炉可得{}点药力。".format(e1), e1=e1, e2=e2, e3=e3, bp=1))
        for k, e1 in enumerate(ore_values(s)):
            name, icon, desc = ORES[s][k]
            cards.append(card(ore_id(s, k), name, 7, 0, s + 1, icon, STACK, material_price(s),
                              desc + "投入炼器炉可得{}点熔炼值。".format(e1), e1=e1, bp=1))
    # Blueprints and furnaces
    for s in range(10):
        aname, aicon, adesc = ALCHEMY_FURNACES[s]
        fname, ficon, fdesc = FORGE_FURNACES[s]
        v = value_unit(s)
        cards.append(card(bp_alchemy(s), aname + "图纸", 5, s + 1, s + 1, aicon.replace("furnace_", "blueprint_"), 1,
                          nice(100 * v, 2), "记载" + aname + "炼制之法的图纸，集齐材料即可炼成丹炉。"))
        cards.append(card(bp_forge(s), fname + "图纸", 5, 11 + s, s + 1, ficon.replace("furnace_", "blueprint_"), 1,
                          nice(100 * v, 2), "记载" + fname + "锻造之法的图纸，集齐材料即可造成炼器炉。"))
        cards.append(card(furnace_alchemy(s), aname, 8, s + 1, s + 1, aicon, 1, nice(50 * v, 2),
                          adesc + "放入灵草即可炼丹。"))
        cards.append(card(furnace_forge(s), fname, 9, s + 1, s + 1, ficon, 1, nice(50 * v, 2),
                          fdesc + "放入矿石即可炼器。"))
    # Pills
    for s in range(10):
        for k in range(5):
            name, icon, desc = PILLS[s][k]
            cards.append(card(pill_card(s, k), name, 10, pill_med_id(s, k), s + 1, icon, STACK,
                              max(1, round(value_unit(s) * (2 if k else 1))), desc))
    for i, (name, icon, _, _, limit, s, desc) in enumerate(CHANCE_PILLS):
        cards.append(card(med_card(chance_pill_med_id(i)), name, 10, chance_pill_med_id(i), s + 1, icon, STACK,
                          max(1, round(value_unit(s) * 5)), desc + "一生最多服用{}颗。".format(limit)))
    # Equipment
    for s in range(10):
        for slot in range(1, 7):
            name, icon = EQUIPMENT[s][slot - 1]
            desc = EQUIPMENT_ORIGINS[s] + "的" + SLOT_NOUNS[slot] + "，" + SLOT_DESC[slot] + "。"
            cards.append(card(eqpmt_card(s, slot), name, 11, 6 * s + slot, s + 1, icon, 1,
                              max(1, round(value_unit(s) * 3)), desc))
    # Books
    for i, (name, icon, attr, s, desc) in enumerate(BOOKS):
        cards.append(card(book_card(i), "《" + name + "》", 4, i + 1, s + 1, icon, 1,
                          max(1, round(value_unit(s) * 20)), desc))
    cards.sort(key=lambda c: c["id"])
    return cards


def build_medicine_items():
    rows = []
    attr_field = {1: "expValue", 2: "cureValue", 3: "attackValue", 4: "defenseValue", 5: "healthValue",
                  6: "dodgeValue", 7: "accurateValue", 8: "critDamageValue", 9: "critValue",
                  10: "doubleHitValue", 11: "reflectValue"}

    def row(mid, name, limit, effect, values):
        r = {"id": mid, "name": name, "useNumLimit": limit, "attrEffect": effect}
        for f in attr_field.values():
            r[f] = 0
        for t, v in values.items():
            r[attr_field[t]] = v
        return r

    for s in range(10):
        for k, (effect, values) in enumerate(pill_values(s)):
            rows.append(row(pill_med_id(s, k), PILLS[s][k][0], 0, effect, values))
    for i, (name, _, t, v, limit, _, _) in enumerate(CHANCE_PILLS):
        rows.append(row(chance_pill_med_id(i), name, limit, str(t), {t: v}))
    return rows


EQ_FIELDS = {2: "Attack", 3: "Defense", 4: "Health", 5: "Dodge", 6: "Accurate", 7: "Crit",
             8: "CritDamage", 9: "DoubleHit", 10: "Reflect"}


def build_eqpmt_items():
    rows = []
    for s in range(10):
        for slot in range(1, 7):
            ranges = equipment_ranges(s, slot)
            r = {"id": 6 * s + slot, "name": EQUIPMENT[s][slot - 1][0], "eqpmtType": slot,
                 "eqpmtAttrs": "_".join(str(a) for a in ranges)}
            for a, f in EQ_FIELDS.items():
                lo, hi = ranges.get(a, (0, 0))
                r["min" + f], r["max" + f] = lo, hi
            rows.append(r)
    return rows


def build_books():
    rows = []
    for i, (name, _, attr, s, _) in enumerate(BOOKS):
        effect, cd, max_level = book_numbers(attr, s)
        rows.append({"id": i + 1, "name": "《" + name + "》", "attrType": attr, "effect": effect,
                     "learnCD": cd, "maxLevel": max_level})
    return rows


def build_furnaces():
    med, eq = [], []
    for s in range(10):
        c, cap, pcap = alchemy_furnace_numbers(s)
        products = [(pill_card(s, k), PILL_WEIGHTS[k]) for k in range(5)]
        products += [(med_card(chance_pill_med_id(i)), 4) for i, p in enumerate(CHANCE_PILLS) if p[5] == s]
        med.append({"id": s + 1, "name": ALCHEMY_FURNACES[s][0], "condition": c, "materialCapacity": cap,
                    "productCapacity": pcap, "products": "".join("{}_{};".format(p, w) for p, w in products)})
        c, cap, pcap = forge_furnace_numbers(s)
        weights = [15, 20, 15, 15, 15, 20]
        eq.append({"id": s + 1, "name": FORGE_FURNACES[s][0], "condition": c, "materialCapacity": cap,
                   "productCapacity": pcap,
                   "products": "".join("{}_{};".format(eqpmt_card(s, slot), weights[slot - 1])
                                       for slot in range(1, 7))})
    return med, eq


def build_blueprints():
    rows = []
    for s in range(10):
        mats = [(beast_id(s, 0), 4 + 2 * s), (herb_id(s, 0), 10 + 5 * s)]
        if s > 0:
            mats.append((ore_id(s, 0), 5 + 2 * s))
        rows.append((s + 1, ALCHEMY_FURNACES[s][0] + "图纸", furnace_alchemy(s), mats))
    for s in range(10):
        mats = [(beast_id(s, 1), 4 + 2 * s), (ore_id(s, 0), 10 + 5 * s)]
        if s > 0:
            mats.append((ore_id(s, 2), 5 + 2 * s))
        rows.append((11 + s, FORGE_FURNACES[s][0] + "图纸", furnace_forge(s), mats))
    out = []
    for bid, name, product, mats in rows:
        r = {"id": bid, "name": name, "product": product}
        for i in range(3):
            r["material{}".format(i + 1)] = mats[i][0] if i < len(mats) else None
            r["material{}Num".format(i + 1)] = mats[i][1] if i < len(mats) else None
        out.append(r)
    return out


# --------------------------------------------------------------------------
# The reference player: what a steady player (see TOTAL_DAYS) has at a main
# level.  Monsters are measured against it, and the level curve's experience
# follows its cultivation speed.
# --------------------------------------------------------------------------

ATTRS = ["attack", "defense", "health", "dodge", "accurate", "crit", "critDamage", "doubleHit", "reflect"]
EQ_ATTR_NAME = {2: "attack", 3: "defense", 4: "health", 5: "dodge", 6: "accurate", 7: "crit",
                8: "critDamage", 9: "doubleHit", 10: "reflect"}
MED_ATTR_NAME = {3: "attack", 4: "defense", 5: "health", 6: "dodge", 7: "accurate", 8: "critDamage",
                 9: "crit", 10: "doubleHit", 11: "reflect"}
BOOK_ATTR_NAME = {1: "exp", 2: "attack", 3: "defense", 4: "health", 5: "dodge", 6: "accurate", 7: "crit",
                  8: "critDamage", 9: "doubleHit", 10: "reflect"}
LQ_ATTR_NAME = {1: "exp", 2: "attack", 3: "defense", 4: "health", 5: "dodge", 6: "accurate", 7: "crit",
                8: "critDamage", 9: "doubleHit", 10: "reflect"}
# Ordinary LianQi draws a steady player can pay for each day, by stage; the
# five video draws are not counted (no videos in the reference).
LIANQI_DRAWS = [0, 2, 3, 3, 4, 4, 5, 5, 6, 6]


def gear_stage(level):
    """Stage of the furnaces a steady player crafts with at a level, None
    before the first: a stage's blueprints come from its market floor and
    its first bosses, its materials from its maps, so the new furnaces
    stand some five levels into the stage."""
    if level < 6:
        return None
    return min(9, (level - 6) // 10)


def zero_attrs():
    return {a: 0.0 for a in ATTRS + ["exp"]}


def equipment_part(level):
    out = zero_attrs()
    g = gear_stage(level)
    slots = range(1, 7)
    if g is None:
        # Before the first forge: what the first bosses dropped.
        g, slots = 0, [BOSS0_SLOTS[m - 1] for m in range(1, 6) if map_level(m) < level]
    for slot in slots:
        for attr, (lo, hi) in equipment_ranges(g, slot).items():
            out[EQ_ATTR_NAME[attr]] += (lo + hi) / 2
    return out


def book_part(level):
    out = zero_attrs()
    for name, _, attr, s, _ in BOOKS:
        effect, _, max_level = book_numbers(attr, s)
        if level >= 10 * s + 7:
            out[BOOK_ATTR_NAME[attr]] += effect * max_level
        elif level >= 10 * s + 3:
            out[BOOK_ATTR_NAME[attr]] += effect * max_level / 2
    return out


def pill_part(level):
    out = zero_attrs()
    share = [w / sum(PILL_WEIGHTS) for w in PILL_WEIGHTS]
    for lv in range(1, level):
        g = gear_stage(lv)
        if g is None:
            continue
        pills = PILLS_PER_DAY * LEVEL_SECONDS[lv] / 86400
        for k, (_, values) in enumerate(pill_values(g)):
            for t, v in values.items():
                if t in MED_ATTR_NAME:
                    out[MED_ATTR_NAME[t]] += pills * share[k] * v
    for name, _, t, v, limit, s, _ in CHANCE_PILLS:
        if level >= 10 * s + 4:
            out[MED_ATTR_NAME[t]] += v * limit
    return out


def lianqi_expectation(tiers):
    """Expected gain of one draw per attribute, over the given tiers."""
    weights = {}
    rows = {}
    for r in LIANQI:
        weights.setdefault(r[0], r[1])
        rows.setdefault(r[0], []).append(r)
    total = sum(weights[t] for t in tiers)
    out = zero_attrs()
    for t in tiers:
        for r in rows[t]:
            for k, v in r[2].items():
                out[LQ_ATTR_NAME[k]] += weights[t] / total / len(rows[t]) * v
    return out


def lianqi_part(level):
    out = zero_attrs()
    if level <= realm_level_for(1):
        return out
    each = lianqi_expectation([1, 2, 3, 4, 5, 6])
    for lv in range(realm_level_for(1), level):
        draws = LIANQI_DRAWS[stage_of(lv)] * LEVEL_SECONDS[lv] / 86400
        for a in out:
            if a != "exp":  # LianQi experience is granted once, not per tick
                out[a] += each[a] * draws
    return out


def daoji_level_at(level):
    j = 0
    while j < DAOJI_LEVELS and daoji_main_level(j + 1) <= level:
        j += 1
    return j


def jindan_level_at(level):
    """Without videos the materials carry a steady player to about three
    quarters of the pace the level values are made for."""
    j = 0
    while j < JINDAN_LEVELS and jindan_main_level(j + 1) <= level:
        j += 1
    return int(j * 0.75)


def huashen_count_at(level):
    """Two insights a day for energy (videos would add three more)."""
    if level < realm_level_for(5):
        return 0
    days = day_of_level(level) - day_of_level(realm_level_for(5))
    return min(HUASHEN_LEVELS, int(2 * days))


def law_values(level):
    """(LianXu values, HeTi values) of the reference player: ordinary and
    video insight draws spread over the laws."""
    lx = [0] * 5
    ht = [0] * 8
    d = day_of_level(level)
    if level >= realm_level_for(6):
        days = d - day_of_level(realm_level_for(6))
        lx = [int(0.4 * days)] * 5
    if level >= realm_level_for(7):
        days = d - day_of_level(realm_level_for(7))
        ht = [int(0.45 * days)] * 5 + [int(0.15 * days)] * 3
    return lx, ht


def f32(x):
    import struct
    return struct.unpack("f", struct.pack("f", x))[0]


def reference_player(level, naked=False, gear_only=False):
    """Final attributes and experience per tick of the reference player;
    `naked`: the level row alone; `gear_only`: the level row and equipment."""
    parts = []
    lc = level_chances(level)
    row = zero_attrs()
    row.update({"attack": base_attack(level), "defense": base_defense(level), "health": base_health(level),
                "exp": base_exp(level)})
    for k, v in lc.items():
        row[k] = v
    parts.append(row)
    lx, ht = [0] * 5, [0] * 8
    if gear_only:
        parts.append(equipment_part(level))
    elif not naked:
        parts += [equipment_part(level), book_part(level), pill_part(level), lianqi_part(level)]
        j = daoji_level_at(level)
        if j:
            d = daoji_row(j)
            dj = zero_attrs()
            dj.update({"exp": d["expBonus"], "attack": d["attack"], "defense": d["defense"],
                       "health": d["health"], "dodge": d["dodge"], "accurate": d["accurate"]})
            parts.append(dj)
        j = jindan_level_at(level)
        if j:
            r = jindan_row(j)
            jd = zero_attrs()
            jd.update({"exp": r["expSpeed"], "attack": r["attack"], "defense": r["defense"],
                       "health": r["health"], "critDamage": r["critDamage"]})
            parts.append(jd)
        n = huashen_count_at(level)
        hs = zero_attrs()
        for i in range(1, n + 1):
            r = huashen_row(i)
            hs["attack"] += r["attack"]
            hs["defense"] += r["defense"]
            hs["health"] += r["health"]
        parts.append(hs)
        lx, ht = law_values(level)
    total = zero_attrs()
    for p in parts:
        for a in total:
            total[a] += p[a]
    m_exp = (lx[2] + ht[2] + 100) / 100
    m_atk = (lx[0] + ht[0] + 100) / 100
    m_def = (lx[1] + ht[1] + 100) / 100
    out = {
        "exp": round(m_exp * total["exp"]),
        "attack": round(m_atk * total["attack"]),
        "defense": round(m_def * total["defense"]),
        "health": round(m_def * total["health"]),
        "accurate": round(total["accurate"]),
        "dodge": round(total["dodge"] + 10 * ht[6]),
        "crit": round(total["crit"]),
        "critDamage": round(total["critDamage"] + 10 * (lx[3] + ht[3])),
        "doubleHit": round(total["doubleHit"] + 10 * ht[5]),
        "reflect": round(total["reflect"] + 10 * ht[7]),
    }
    return out


def lump_exp_per_day(level):
    """Experience a steady player gains a day outside the cultivation ticks:
    exp pills, LianQi draws and HuaShen insights."""
    total = 0.0
    g = gear_stage(level)
    if g is not None:
        exp_pill = pill_values(g)[0][1][1]
        total += PILLS_PER_DAY * PILL_WEIGHTS[0] / sum(PILL_WEIGHTS) * exp_pill
    if level >= realm_level_for(1):
        total += lianqi_expectation([1, 2, 3, 4, 5, 6])["exp"] * LIANQI_DRAWS[stage_of(level)]
    if level >= realm_level_for(5):
        n = max(1, huashen_count_at(level))
        total += 2 * huashen_row(n)["expReward"]
    return total


# The balance run (`lingka --balance`, data/balance/) plays these tables as
# the steady player. From 道基 on it gains experience faster than the model
# above counts: it buys a stage's books as soon as their market floor opens
# instead of learning them from the middle of the stage, its furnaces run
# through every session, and YuanYing, the sign-in calendar and the shops
# feed it more pills. Each stage's level costs carry the factor the run
# measured (without it the bands opened 6 to 17 % early), so that the played
# days agree with LEVEL_SECONDS: seeds 1 to 3 within 6 % at every band, but
# for a band a half-day visit early now and then.
PLAYED_EXP_FACTOR = [1, 1, 1.2, 1.2, 1.15, 1.12, 1.12, 1.12, 1.18, 1.25]


def upgrade_exp(level):
    secs = LEVEL_SECONDS.get(level, LEVEL_SECONDS[MAX_LEVEL - 1] * 1.04)
    ev = reference_player(level)["exp"]
    rate = ev / 3 + lump_exp_per_day(level) / 86400
    return nice(PLAYED_EXP_FACTOR[stage_of(level)] * secs * rate, 3)


# --------------------------------------------------------------------------
# Battle: the automatic battle of the game, turn by turn.  Used to size the
# monsters and, with --report, to show that the reference player wins and a
# player with nothing but the level row does not.
# --------------------------------------------------------------------------

class Fighter:
    def __init__(self, a):
        self.a = a
        self.hp = a["health"]


def strike(att, dfn, rng):
    a = 1000 + att.a["accurate"] - dfn.a["dodge"]
    if a < 1000 and (a <= 0 or a < rng.randint(0, 1000)):
        return
    dmg = max(1, att.a["attack"] - dfn.a["defense"])
    if att.a["crit"] >= rng.randint(0, 1000):
        m = f32(att.a["critDamage"] / 1000 + 2.0)
        dmg = int(round(f32(m * dmg)))
    if att.a["doubleHit"] >= rng.randint(0, 1000):
        dmg *= 2
    dfn.hp -= dmg
    if dfn.a["reflect"] >= rng.randint(0, 1000):
        att.hp -= int(round(f32(0.05 * dmg)))


def battle(player, monster, rng, start_hp=None):
    """(player won, player's health left)."""
    p, m = Fighter(player), Fighter(monster)
    if start_hp is not None:
        p.hp = start_hp
    for _ in range(2000):
        if p.hp <= 0:
            return False, p.hp
        if m.hp <= 0:
            return True, p.hp
        strike(p, m, rng)
        if p.hp <= 0:
            return False, p.hp
        if m.hp <= 0:
            return True, p.hp
        strike(m, p, rng)
    return False, p.hp


def win_rate(player, monster, fights, seed):
    rng = random.Random(seed)
    wins, left = 0, 0.0
    for _ in range(fights):
        won, hp = battle(player, monster, rng)
        if won:
            wins += 1
            left += hp / player["health"]
    return wins / fights, (left / wins if wins else 0.0)


def expected_strike(att, dfn):
    a = 1000 + att["accurate"] - dfn["dodge"]
    hit = 1.0 if a >= 1000 else max(0.0, (a + 1) / 1001)
    crit = min(1.0, (att["crit"] + 1) / 1001)
    dbl = min(1.0, (att["doubleHit"] + 1) / 1001)
    return hit * (1 + crit * (att["critDamage"] / 1000 + 1.0)) * (1 + dbl)


# Monster archetypes: multipliers of attack, defense and health, and chance
# attributes added (thousandths).
ARCHETYPES = {
    "balanced": ((1.00, 1.00, 1.00), {}),
    "brute": ((1.12, 0.85, 1.12), {}),
    "armored": ((0.90, 1.25, 0.95), {}),
    "swift": ((0.95, 0.90, 0.85), {"dodge": 90, "doubleHit": 60}),
    "venom": ((0.95, 1.00, 0.90), {"crit": 100, "critDamage": 300}),
    "thorn": ((0.95, 1.10, 0.95), {"reflect": 150}),
    "caster": ((1.20, 0.80, 0.85), {"accurate": 80}),
}

ORDINARY_WIN, BOSS_WIN = 0.99, 0.92
SIM_FIGHTS = 300


def monster_stats(map_id, archetype, boss, power=1.0):
    level = map_level(map_id)
    s = map_stage(map_id)
    ref = reference_player(level)
    naked = reference_player(level, naked=True)
    tutorial = map_id <= 2
    (m_atk, m_def, m_hp), extra = ARCHETYPES[archetype]
    st = {
        "dodge": round(0.9 * ref["accurate"]),
        "accurate": round(0.8 * ref["dodge"]),
        "crit": 30 + 10 * s,
        "critDamage": 100 * s,
        "doubleHit": 10 + 5 * s,
        "reflect": 5 * s,
    }
    for k, v in extra.items():
        st[k] += v
    if extra.get("dodge"):
        st["dodge"] = ref["accurate"] + extra["dodge"]
    f_def = 0.25 if tutorial else (0.45 if boss else 0.35)
    rounds = (5.0 if boss else 2.5) if tutorial else (7.0 if boss else 3.0)
    frac = 0.10 if boss else 0.075
    defense = f_def * naked["attack"] * m_def
    probe = dict(st, attack=0, defense=round(defense), health=1)
    per_strike = max(1, ref["attack"] - defense) * expected_strike(ref, probe)
    health = rounds * per_strike * m_hp * power
    monster_hit = expected_strike(dict(st, attack=0, defense=0, health=1), ref)
    attack = ref["defense"] + frac * ref["health"] * m_atk * power / monster_hit
    st.update({"attack": round(attack), "defense": round(defense), "health": round(health)})
    return st


def tuned_monster(map_id, monster, boss, seed):
    """The monster's attributes, weakened in 4 % steps until the reference
    player wins often enough."""
    _, _, archetype = monster
    target = BOSS_WIN if boss else ORDINARY_WIN
    ref = reference_player(map_level(map_id))
    power = 1.0
    for _ in range(40):
        st = monster_stats(map_id, archetype, boss, power)
        rate, _ = win_rate(ref, st, SIM_FIGHTS, seed)
        if rate >= target:
            return st
        power *= 0.96
    raise SystemExit("monster of map {} cannot be tuned".format(map_id))


# --------------------------------------------------------------------------
# Monsters, their drops, and the maps.
# --------------------------------------------------------------------------

def npc_id(map_id, idx):
    """Monster ids: map × 10 + 1 and + 2 for the ordinary monsters, + 9 for the boss."""
    return map_id * 10 + (9 if idx == 2 else idx + 1)


def drop(cid, lo, hi, weight):
    return "{}_{}-{}_{};".format(cid, lo, hi, weight)


def stage_books(s):
    return [i for i, b in enumerate(BOOKS) if b[3] == s]


def maps_of_stage(s):
    return [m for m in range(1, len(MAPS) + 1) if map_stage(m) == s]


def daoji_material_for(s):
    best = None
    for cid, _, _, _, first, _ in DAOJI_MATERIALS:
        if s >= first:
            best = cid
    return best


def monster_drops(map_id, idx, boss):
    s = map_stage(map_id)
    theme, element = MAPS[map_id - 1][2], MAPS[map_id - 1][3]
    v = value_unit(s)
    out = []
    if not boss:
        out.append(drop(beast_id(s, idx), 1, 3, 6000))
        c, lo, hi = stone_drop(3 * v)
        out.append(drop(c, lo, hi, 4000))
        mat = herb_id(s, idx) if theme == "herb" or (theme != "ore" and idx == 0) else ore_id(s, idx)
        out.append(drop(mat, 1, 3, 3000))
        slot = (2 * map_id + idx) % 6 + 1
        out.append(drop(eqpmt_card(s, slot), 1, 1, 400))
        if element:
            out.append(drop(element, 1, 3, 1500))
        return "".join(out)
    stage_maps = maps_of_stage(s)
    pos = stage_maps.index(map_id)
    c, lo, hi = stone_drop(30 * v)
    out.append(drop(c, lo, hi, 10000))
    out.append(drop(beast_id(s, 0), 3, 6, 10000))
    out.append(drop(beast_id(s, 1), 3, 6, 10000))
    slot = pos % 6 + 1 if s else BOSS0_SLOTS[pos]
    out.append(drop(eqpmt_card(s, slot), 1, 1, 10000))
    if s == 0:
        boss_extras = {1: [], 2: [], 3: [bp_forge(0)], 4: [bp_alchemy(0)], 5: [book_card(i) for i in stage_books(0)[:1]]}
        for cid in boss_extras[map_id]:
            out.append(drop(cid, 1, 1, 10000))
    else:
        books = stage_books(s)
        if pos == 0:
            out.append(drop(bp_alchemy(s), 1, 1, 10000))
        elif pos == 1:
            out.append(drop(bp_forge(s), 1, 1, 10000))
        elif pos - 2 < len(books):
            out.append(drop(book_card(books[pos - 2]), 1, 1, 10000))
    if map_id in BOSS_WORKSHOP:
        out.append(drop(WORKSHOP_CARDS[BOSS_WORKSHOP[map_id]], 1, 1, 10000))
    if s >= 1:
        out.append(drop(40 + (map_id % 3), 2, 5, 5000))
    if s >= 4:
        out.append(drop(43, 1, 3, 3000))
    dj = daoji_material_for(s)
    if dj:
        out.append(drop(dj, 3, 6, 8000))
    if element:
        out.append(drop(element, 3, 6, 8000))
    return "".join(out)


def map_drops(map_id):
    s = map_stage(map_id)
    theme, element = MAPS[map_id - 1][2], MAPS[map_id - 1][3]
    boost = {"stone": 1.0, "herb": 1.0, "ore": 1.0, "beast": 1.0}
    if theme in boost:
        boost[theme] = 1.6
    n_lo, n_hi = 2, 6
    out = []
    c, lo, hi = stone_drop(6 * value_unit(s))
    out.append(drop(c, lo, hi, round(25 * boost["stone"])))
    for k, w in enumerate((12, 8, 8)):
        out.append(drop(herb_id(s, k), n_lo, n_hi, round(w * boost["herb"])))
    for k, w in enumerate((12, 8, 8)):
        out.append(drop(ore_id(s, k), n_lo, n_hi, round(w * boost["ore"])))
    for k in range(2):
        out.append(drop(beast_id(s, k), 1, 3, round(6 * boost["beast"])))
    dj = daoji_material_for(s)
    if dj:
        out.append(drop(dj, 1, 4, 6))
    if element:
        out.append(drop(element, 1, 4, 6))
    out.append(drop(pill_card(s, 1), 1, 3, 3))
    return "".join(out)


def progress_value(map_id):
    return max(25, int(round(250 / (1 + 0.2 * (map_id - 1)) / 5)) * 5)


def battle_chance(map_id):
    return 600 - 4 * (map_id - 1)


def build_monsters_and_maps():
    npcs, maps = [], []
    for m, row in enumerate(MAPS, start=1):
        entries = row[5] + [row[6]]
        for idx, monster in enumerate(entries):
            boss = idx == 2
            st = tuned_monster(m, monster, boss, seed=npc_id(m, idx))
            npcs.append(dict({"id": npc_id(m, idx), "name": monster[0], "icon": monster[1],
                              "dropItems": monster_drops(m, idx, boss)}, **st))
        maps.append({"id": m, "name": row[0], "progressValue": progress_value(m), "battleChance": battle_chance(m),
                     "monsterIDs": "{};{};".format(npc_id(m, 0), npc_id(m, 1)), "bossID": npc_id(m, 2),
                     "dropItems": map_drops(m), "extraDrop": MAP_EXTRA_DROP.get(m, "")})
    return npcs, maps


# --------------------------------------------------------------------------
# The level table.
# --------------------------------------------------------------------------

def level_title(level):
    s = stage_of(level)
    sub = (level - 1) % 10
    if level == MAX_LEVEL:
        return "散仙·大圆满"
    return STAGE_NAMES[s] + (STAGE0_SUB if s == 0 else SUB_TITLES)[sub]


def build_levels():
    rows = []
    realm_at = {lv: REALM_CARDS[n] for n, _, _, lv, _ in REALMS}
    for lv in range(1, MAX_LEVEL + 1):
        c = level_chances(lv)
        rows.append({
            "level": lv, "stage": stage_of(lv), "title": level_title(lv), "upgradeExp": upgrade_exp(lv),
            "expEfficiency": base_exp(lv), "attack": base_attack(lv), "defense": base_defense(lv),
            "health": base_health(lv), "dodge": c["dodge"], "accurate": c["accurate"], "crit": c["crit"],
            "critDamage": c["critDamage"], "doubleHit": c["doubleHit"], "reflect": c["reflect"],
            "energyDailyReward": 60 + 2 * (lv - 1), "energyLimit": 200 + 4 * (lv - 1),
            "energyUpgradeReward": 10 + (lv - 1) // 5, "extraLevelCardId": realm_at.get(lv)})
    return rows


# --------------------------------------------------------------------------
# Realm tables.
# --------------------------------------------------------------------------

def build_lianqi():
    rows = []
    for i, r in enumerate(LIANQI, start=1):
        tier, weight, gains, _ = r
        row = {"id": i, "tier": tier, "weight": weight, "attrEffect": "_".join(str(k) for k in gains),
               "exp": gains.get(1, 0), "desc": lianqi_desc(r)}
        for k, f in zip(range(2, 11), ["attack", "defense", "health", "dodge", "accurate", "crit",
                                        "critDamage", "doubleHit", "reflect"]):
            row[f] = gains.get(k)
        rows.append(row)
    return rows


def build_yuanying():
    rows = []
    counts = [3, 5, 7, 9, 12]
    for y in range(1, YUANYING_LEVELS + 1):
        g = (y - 1) // 5
        s = 4 + g
        v = value_unit(s)
        jd = [89, 90, 91, 92, 93]
        entries = []
        c, lo, hi = stone_drop(20 * v * (1 + 0.1 * ((y - 1) % 5)))
        entries.append((c, lo, hi, 10000))
        entries.append((jd[y % 5], 2 + y // 4, 4 + y // 3, 6000))
        entries.append((jd[(y + 2) % 5], 1 + y // 6, 3 + y // 4, 4000))
        entries.append((daoji_material_for(s), 2, 5, 5000))
        entries.append((herb_id(s, y % 3), 3, 7, 4000))
        entries.append((ore_id(s, (y + 1) % 3), 3, 7, 4000))
        entries.append((pill_card(s, 2 + y % 3), 1, 4, 2500))
        if y % 5 == 0:
            books = stage_books(s)
            entries.append((book_card(books[(y // 5) % len(books)]), 1, 1, 300))
        names = [CATALOGUE_BY_ID[e[0]]["name"] for e in entries]
        rows.append({"level": y, "upgradeMaterial": pill_card(s, 0), "materialNum": counts[(y - 1) % 5],
                     "products": "、".join(names),
                     "drops": "".join(drop(*e) for e in entries)})
    return rows


# --------------------------------------------------------------------------
# Workshops: 灵脉 makes spirit stones, 灵药园 herbs, 矿脉 ores; a level's
# product belongs to a stage, and upgrading costs stones and a workshop
# material.
# --------------------------------------------------------------------------

WORKSHOP_LEVEL_NAMES = {
    1: ["细弱灵脉", "初生灵脉", "小灵脉", "灵脉支流", "中灵脉", "大灵脉", "玄品灵脉", "地品灵脉",
        "天品灵脉", "灵脉之心", "龙脉雏形", "地龙灵脉", "祖龙灵脉"],
    2: ["一垄药田", "半亩药园", "一亩药园", "三亩药园", "灵泉药园", "百草园", "千草园", "灵药谷",
        "仙草坡", "药王谷", "上古药园", "瑶池药圃", "造化灵园"],
    3: ["浅层矿坑", "小矿洞", "铁矿脉", "铜矿脉", "深层矿脉", "灵晶矿脉", "秘银矿脉", "星纹矿脉",
        "陨铁矿脉", "神铁矿脉", "仙金矿脉", "鸿蒙矿脉", "天道矿源"],
}
WORKSHOP_STAGES = [0, 0, 1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 9]
STONE_WORKSHOP = [(CARD_STONE, 5), (CARD_STONE, 8), (CARD_STONE, 12), (CARD_STONE, 20), (CARD_STONE, 32),
                  (CARD_STONE, 50), (CARD_STONE_MID, 1), (CARD_STONE_MID, 2), (CARD_STONE_MID, 3),
                  (CARD_STONE_MID, 5), (CARD_STONE_MID, 8), (CARD_STONE_MID, 12), (CARD_STONE_MID, 20)]


def build_manufactory():
    rows = []
    for t in (1, 2, 3):
        for lv in range(1, 14):
            s = WORKSHOP_STAGES[lv - 1]
            if t == 1:
                product, amount = STONE_WORKSHOP[lv - 1]
            else:
                product = herb_id(s, (lv - 1) % 3) if t == 2 else ore_id(s, (lv - 1) % 3)
                amount = 1 if lv < 12 else 2
            if lv < 13:
                nxt = WORKSHOP_STAGES[lv]
                cost = nice(150 * value_unit(nxt), 2)
                mat, num = (39 + t, 2 * lv) if lv <= 6 else (43, lv - 5)
            else:
                cost, mat, num = 0, None, None
            rows.append({"id": (t - 1) * 13 + lv, "name": WORKSHOP_LEVEL_NAMES[t][lv - 1], "type": t,
                         "level": lv, "productId": product, "amount": amount, "upgradeCost": cost,
                         "upgradeMaterial": mat, "materialNum": num})
    return rows


# --------------------------------------------------------------------------
# Market floors and goods.
# --------------------------------------------------------------------------

SHOP_NAMES = ["凡尘集市", "青云坊", "玄铁阁", "赤霞楼", "万宝斋", "星辰殿", "太虚阁", "封神坊", "天庭宝库", "鸿蒙仙市"]


def build_shops():
    shops, goods = [], []
    gid = 0
    for s in range(10):
        v = value_unit(s)
        # A floor first shows its first twelve goods, so the ones a player
        # comes for stand first: blueprints, workshops, books, the main herb
        # and ore, pills, beast parts; then the rest.
        items = []  # (ccId, number, price, repurchase, purchaseNum)
        items.append((bp_alchemy(s), 1, nice(300 * v, 2), 1, 0))
        items.append((bp_forge(s), 1, nice(300 * v, 2), 1, 0))
        if s == 0:
            items.append((WORKSHOP_CARDS[1], 1, 3000, 0, 0))
        if s == 1:
            items.append((WORKSHOP_CARDS[2], 1, 8000, 0, 0))
            items.append((WORKSHOP_CARDS[3], 1, 8000, 0, 0))
        for i in stage_books(s):
            items.append((book_card(i), 1, nice(200 * v, 2), 0, 0))
        items.append((herb_id(s, 0), 1, nice(2.5 * v, 2), 1, 20))
        items.append((ore_id(s, 0), 1, nice(2.5 * v, 2), 1, 20))
        items.append((pill_card(s, 1), 5, nice(5 * 2 * v * 2, 2), 1, 0))
        items.append((pill_card(s, 0), 1, nice(8 * v, 2), 1, 10))
        for k in range(2):
            items.append((beast_id(s, k), 1, nice(3 * v, 2), 1, 10))
        for k in (1, 2):
            items.append((herb_id(s, k), 1, nice(2.5 * v, 2), 1, 20))
        for k in (1, 2):
            items.append((ore_id(s, k), 1, nice(2.5 * v, 2), 1, 20))
        dj = daoji_material_for(s)
        if dj:
            items.append((dj, 1, nice(4 * v, 2), 1, 10))
        if s >= 3:
            for cid in ([89, 90], [91, 92], [93, 89], [90, 91], [92, 93], [89, 91], [90, 92])[s - 3]:
                items.append((cid, 1, nice(6 * v, 2), 1, 20))
        for i, p in enumerate(CHANCE_PILLS):
            if p[5] == s:
                items.append((med_card(chance_pill_med_id(i)), 1, nice(60 * v, 2), 1, 0))
        if s == 0:
            items.append((40, 1, 200, 1, 10))
        if s == 1:
            items.append((41, 1, 300, 1, 10))
            items.append((42, 1, 300, 1, 10))
        if s >= 4:
            items.append((43, 1, nice(10 * v, 2), 1, 10))
        shops.append({"id": s + 1, "name": SHOP_NAMES[s], "conditionLv": 10 * s + 1,
                      "refreshCost": nice(30 * v, 2), "itemsNum": len(items)})
        for i, (cid, number, price, rep, bulk) in enumerate(items, start=1):
            gid += 1
            goods.append({"id": gid, "shopId": s + 1, "sIdx": i, "ccId": cid, "number": number, "price": price,
                          "repurchase": rep, "purchaseNum": bulk})
    return shops, goods


# --------------------------------------------------------------------------
# Rewards: the video shop's materials, sign-in, video counts, gift codes.
# --------------------------------------------------------------------------

def build_ad_shop():
    rows = []
    for s in range(9):
        for t, cid in ((6, herb_id(s, 0)), (7, ore_id(s, 0))):
            rows.append({"id": len(rows) + 1, "type": t, "stage": s, "materialID": cid,
                         "materialName": CATALOGUE_BY_ID[cid]["name"]})
    return rows


def stage_on_day(day):
    """Stage of a steady player on a day (day 1 is the registration day)."""
    lv = 1
    while lv < MAX_LEVEL and day_of_level(lv + 1) <= day - 1:
        lv += 1
    return stage_of(lv)


def build_sign():
    rows = []
    for d in range(1, 31):
        s = stage_on_day(d)
        v = value_unit(s)
        k = d % 7
        if d == 1:
            cid, n = CARD_GIFT, 1
        elif d == 30:
            cid, n = CARD_STONE_HIGH, 30
        elif d in (7, 14, 21, 28):
            books = stage_books(s)
            cid, n = book_card(books[(d // 7) % len(books)]), 1
        elif k == 1:
            cid, lo, _ = stone_drop(100 * v)
            n = lo
        elif k == 2:
            cid, n = herb_id(s, d % 3), 20
        elif k == 3:
            cid, n = ore_id(s, d % 3), 20
        elif k == 4:
            cid, n = pill_card(s, 0), 5
        elif k == 5:
            dj = daoji_material_for(s)
            cid, n = (dj, 10) if dj else (pill_card(s, 1), 5)
        else:
            cid, n = ([89, 90, 91, 92, 93][d % 5], 15) if s >= 3 else (bp_alchemy(s) if d % 2 else bp_forge(s), 1)
        rows.append({"id": d, "ccId": cid, "name": CATALOGUE_BY_ID[cid]["name"], "number": n})
    return rows


AD_COUNT_REWARDS = [
    (1, CARD_STONE, 2000), (3, 110, 30), (5, 113, 30), (10, bp_alchemy(1), 1), (20, CARD_STONE_MID, 50),
    (30, 80, 20), (50, CARD_STONE_MID, 200), (80, 89, 30), (120, 91, 30), (160, CARD_STONE_HIGH, 5),
    (200, 82, 20), (300, CARD_STONE_HIGH, 20), (400, 92, 60), (500, CARD_STONE_HIGH, 50),
]

GIFT_CODES = [
    ("LINGKA666", [(CARD_STONE, 8888), (herb_id(0, 0), 20), (ore_id(0, 0), 20)], "always"),
    ("KAIFU2024", [(CARD_STONE_MID, 100), (80, 20), (89, 10)], "2024-12-31"),
    ("XIANYOU2030", [(CARD_STONE_MID, 50), (81, 10), (ore_id(1, 0), 30)], "2030-12-31"),
    ("TIANDAO", [(CARD_STONE, 5000)], "always"),
]


def build_adcount():
    return [{"id": i, "count": c, "ccId": cid, "name": CATALOGUE_BY_ID[cid]["name"], "number": n}
            for i, (c, cid, n) in enumerate(AD_COUNT_REWARDS, start=1)]


def build_giftcodes():
    rows = []
    for i, (code, rewards, date) in enumerate(GIFT_CODES, start=1):
        r = {"id": i, "code": code, "expirationDate": date}
        for k in range(3):
            r["r{}Id".format(k + 1)] = rewards[k][0] if k < len(rewards) else None
            r["r{}Num".format(k + 1)] = rewards[k][1] if k < len(rewards) else None
        rows.append(r)
    return rows


# --------------------------------------------------------------------------
# Table layouts: per table its cells in order, as (field, meaning, kind).
# The three header lines of each file are these names, meanings and kinds
# ("int", "int?" for an optional integer that may stay blank, "float",
# "string").
# --------------------------------------------------------------------------

LAYOUTS = {
    "common_card": [
        ("id", "卡牌编号(存档键·永不改号)", "int"), ("name", "名称", "string"), ("cardType", "卡牌类型1-15", "int"),
        ("subId", "详情表编号", "int"), ("tier", "品阶", "int"), ("icon", "图标名", "string"),
        ("stackNum", "堆叠上限(不生效)", "int"), ("sellPrice", "单个售价(灵石)", "int"),
        ("bpType", "可入储物戒指(1是)", "int"), ("desc", "描述", "string"),
        ("effect1", "投炉药力/熔炼值或道基成长", "int?"), ("effect2", "使用时恢复生命", "int?"),
        ("effect3", "使用时增加修为", "int?")],
    "explore_card": [
        ("id", "地图编号", "int"), ("name", "地图名", "string"), ("progressValue", "每胜一场的进度(满1000)", "int"),
        ("battleChance", "遇敌几率(千分比)", "int"), ("monsterIDs", "普通怪物(编号;)", "string"),
        ("bossID", "首领编号", "int"), ("dropItems", "探索掉落(卡号_数量下限-上限_权重;)", "string"),
        ("extraDrop", "首次击败首领赠送的菜单卡", "string")],
    "blueprint_card": [
        ("id", "图纸编号", "int"), ("name", "名称", "string"), ("product", "产物卡号", "int"),
        ("material1", "材料一卡号", "int"), ("material1Num", "材料一数量", "int"),
        ("material2", "材料二卡号", "int?"), ("material2Num", "材料二数量", "int?"),
        ("material3", "材料三卡号", "int?"), ("material3Num", "材料三数量", "int?")],
    "medicine_furnace": [
        ("id", "丹炉编号", "int"), ("name", "名称", "string"), ("condition", "每颗丹药消耗药力", "int"),
        ("materialCapacity", "药力上限", "int"), ("productCapacity", "产物存放上限", "int"),
        ("products", "产物(卡号_权重;)", "string")],
    "eqpmt_furnace": [
        ("id", "炼器炉编号", "int"), ("name", "名称", "string"), ("condition", "每件装备消耗熔炼值", "int"),
        ("materialCapacity", "熔炼值上限", "int"), ("productCapacity", "产物存放上限", "int"),
        ("products", "产物(卡号_权重;)", "string")],
    "medicine_item": [
        ("id", "丹药编号", "int"), ("name", "名称", "string"), ("useNumLimit", "一生可服用次数(0不限)", "int"),
        ("attrEffect", "效果类型(_连接)", "string"), ("expValue", "1修为", "int"), ("cureValue", "2疗伤", "int"),
        ("attackValue", "3攻击", "int"), ("defenseValue", "4防御", "int"), ("healthValue", "5生命", "int"),
        ("dodgeValue", "6闪避(千分比)", "int"), ("accurateValue", "7命中(千分比)", "int"),
        ("critDamageValue", "8爆伤(千分比)", "int"), ("critValue", "9暴击(千分比)", "int"),
        ("doubleHitValue", "10连击(千分比)", "int"), ("reflectValue", "11反伤(千分比)", "int")],
    "eqpmt_item": [("id", "装备编号", "int"), ("name", "名称", "string"), ("eqpmtType", "部位1-6", "int"),
                   ("eqpmtAttrs", "属性类型(_连接)", "string")] + [
        (p + f, ("最小" if p == "min" else "最大") + n, "int")
        for f, n in (("Attack", "攻击"), ("Defense", "防御"), ("Health", "生命"), ("Dodge", "闪避"),
                     ("Accurate", "命中"), ("Crit", "暴击"), ("CritDamage", "爆伤"), ("DoubleHit", "连击"),
                     ("Reflect", "反伤")) for p in ("min", "max")],
    "player_level_data": [
        ("level", "等级", "int"), ("stage", "境界阶段", "int"), ("title", "称号", "string"),
        ("upgradeExp", "突破所需修为", "float"), ("expEfficiency", "每次修炼修为", "int"), ("attack", "攻击", "int"),
        ("defense", "防御", "int"), ("health", "生命", "int"), ("dodge", "闪避(千分比)", "int"),
        ("accurate", "命中(千分比)", "int"), ("crit", "暴击(千分比)", "int"), ("critDamage", "爆伤(千分比)", "int"),
        ("doubleHit", "连击(千分比)", "int"), ("reflect", "反伤(千分比)", "int"),
        ("energyDailyReward", "每日赠送灵力", "int"), ("energyLimit", "灵力上限", "int"),
        ("energyUpgradeReward", "突破赠送灵力", "int"), ("extraLevelCardId", "开启的境界卡号", "int?")],
    "npc_data": [
        ("id", "怪物编号", "int"), ("name", "名称", "string"), ("icon", "图标名", "string"), ("attack", "攻击", "int"),
        ("defense", "防御", "int"), ("health", "生命", "int"), ("dodge", "闪避(千分比)", "int"),
        ("accurate", "命中(千分比)", "int"), ("crit", "暴击(千分比)", "int"), ("critDamage", "爆伤(千分比)", "int"),
        ("doubleHit", "连击(千分比)", "int"), ("reflect", "反伤(千分比)", "int"),
        ("dropItems", "战利品(卡号_数量下限-上限_万分比几率;)", "string")],
    "shop_data": [
        ("id", "层数", "int"), ("name", "名称", "string"), ("conditionLv", "开放等级", "int"),
        ("refreshCost", "刷新花费(灵石)", "int"), ("itemsNum", "货物数(不生效)", "int")],
    "shop_item": [
        ("id", "货物编号", "int"), ("shopId", "所在层", "int"), ("sIdx", "层内序号(不生效)", "int"),
        ("ccId", "卡号", "int"), ("number", "每次购买数量", "int"), ("price", "每次购买价格(灵石)", "int"),
        ("repurchase", "0限购一次", "int"), ("purchaseNum", "批量购买数量(按单价计)", "int")],
    "book_item": [
        ("id", "功法编号", "int"), ("name", "名称", "string"), ("attrType", "提升属性1-10", "int"),
        ("effect", "每级提升", "int"), ("learnCD", "每级修炼秒数", "int"), ("maxLevel", "最高等级", "int")],
    "ad_shop_item": [
        ("id", "编号", "int"), ("type", "6丹材 7器材", "int"), ("stage", "境界阶段", "int"),
        ("materialID", "材料卡号", "int"), ("materialName", "材料名", "string")],
    "manufactory_item": [
        ("id", "编号", "int"), ("name", "等级名", "string"), ("type", "工坊类型1-3", "int"), ("level", "等级", "int"),
        ("productId", "产物卡号", "int"), ("amount", "每两分钟产量", "int"), ("upgradeCost", "升级花费(灵石)", "int"),
        ("upgradeMaterial", "升级材料卡号", "int?"), ("materialNum", "升级材料数量", "int?")],
    "extralevel_lianqi": [
        ("id", "编号", "int"), ("tier", "档位1-6", "int"), ("weight", "档位权重(以该档首行为准)", "int"),
        ("attrEffect", "获得类型(_连接)", "string"), ("exp", "修为", "int"), ("attack", "攻击", "int?"),
        ("defense", "防御", "int?"), ("health", "生命", "int?"), ("dodge", "闪避(千分比)", "int?"),
        ("accurate", "命中(千分比)", "int?"), ("crit", "暴击(千分比)", "int?"), ("critDamage", "爆伤(千分比)", "int?"),
        ("doubleHit", "连击(千分比)", "int?"), ("reflect", "反伤(千分比)", "int?"), ("desc", "结果文字", "string")],
    "extralevel_daoji": [
        ("level", "道基等级", "int"), ("name", "名称", "string"), ("upgradeExp", "升到本级所需成长", "int"),
        ("expBonus", "每次修炼加修为", "int"), ("attack", "攻击", "int"), ("defense", "防御", "int"),
        ("health", "生命", "int"), ("dodge", "闪避(千分比)", "int"), ("accurate", "命中(千分比)", "int")],
    "extralevel_jindan": [
        ("level", "金丹等级", "int"), ("upgradeExp", "升到本级所需灵材数", "int"), ("expSpeed", "修炼速度", "int"),
        ("attack", "攻击", "int"), ("defense", "防御", "int"), ("health", "生命", "int"),
        ("critDamage", "爆伤(千分比)", "int?")],
    "extralevel_yuanyin": [
        ("level", "元婴等级", "int"), ("upgradeMaterial", "升到本级所需丹药卡号", "int"),
        ("materialNum", "丹药数量", "int"), ("products", "产出说明", "string"),
        ("drops", "寻宝掉落(卡号_数量下限-上限_万分比几率;)", "string")],
    "extralevel_huashen": [
        ("level", "感悟次数", "int"), ("expReward", "修为", "int"), ("attack", "攻击", "int"),
        ("defense", "防御", "int"), ("health", "生命", "int")],
    "reward_sign": [("id", "第几天", "int"), ("ccId", "奖励卡号", "int"), ("name", "显示名", "string"),
                    ("number", "数量", "int")],
    "reward_adcount": [("id", "编号", "int"), ("count", "累计观看次数", "int"), ("ccId", "奖励卡号", "int"),
                       ("name", "显示名", "string"), ("number", "数量", "int")],
    "reward_giftcode": [
        ("id", "编号", "int"), ("code", "兑换码(大写)", "string"), ("r1Id", "奖励一卡号", "int"),
        ("r1Num", "奖励一数量", "int"), ("r2Id", "奖励二卡号", "int?"), ("r2Num", "奖励二数量", "int?"),
        ("r3Id", "奖励三卡号", "int?"), ("r3Num", "奖励三数量", "int?"), ("expirationDate", "截止日期或always", "string")],
}


def cell_text(value, kind):
    if value is None or (kind == "int?" and value == 0):
        return ""
    if kind in ("int", "int?"):
        return str(int(value))
    if kind == "float":
        return str(int(value)) if float(value).is_integer() else repr(float(value))
    text = str(value)
    for bad in (",", "\n", "\r"):
        if bad in text:
            raise SystemExit("cell {!r} holds {!r}".format(text, bad))
    return text


def table_text(name, rows):
    layout = LAYOUTS[name]
    header = [[cell_text(x, "string") for x in col] for col in layout]
    lines = [",".join(col[i] for col in header) for i in range(3)]
    for r in rows:
        lines.append(",".join(cell_text(r[f], k) for f, _, k in layout))
    return "\n".join(lines) + "\n"


CATALOGUE_BY_ID = {}


def build_all():
    catalogue = build_catalogue()
    CATALOGUE_BY_ID.clear()
    CATALOGUE_BY_ID.update({c["id"]: c for c in catalogue})
    med_furnaces, eq_furnaces = build_furnaces()
    npcs, maps = build_monsters_and_maps()
    shops, goods = build_shops()
    return {
        "common_card": catalogue,
        "explore_card": maps,
        "blueprint_card": build_blueprints(),
        "medicine_furnace": med_furnaces,
        "eqpmt_furnace": eq_furnaces,
        "medicine_item": build_medicine_items(),
        "eqpmt_item": build_eqpmt_items(),
        "player_level_data": build_levels(),
        "npc_data": npcs,
        "shop_data": shops,
        "shop_item": goods,
        "book_item": build_books(),
        "ad_shop_item": build_ad_shop(),
        "manufactory_item": build_manufactory(),
        "extralevel_lianqi": build_lianqi(),
        "extralevel_daoji": [daoji_row(j) for j in range(1, DAOJI_LEVELS + 1)],
        "extralevel_jindan": [jindan_row(j) for j in range(1, JINDAN_LEVELS + 1)],
        "extralevel_yuanyin": build_yuanying(),
        "extralevel_huashen": [huashen_row(n) for n in range(1, HUASHEN_LEVELS + 1)],
        "reward_sign": build_sign(),
        "reward_adcount": build_adcount(),
        "reward_giftcode": build_giftcodes(),
    }


# --------------------------------------------------------------------------
# The balance report.
# --------------------------------------------------------------------------

def report(tables):
    print("Pace of a steady player (no rewarded videos):")
    for n, name, _, lv, _ in REALMS:
        print("  {:<4} card at level {:>3}: day {:5.1f}".format(name, lv, day_of_level(lv)))
    print("  level 100: day {:5.1f}".format(day_of_level(MAX_LEVEL)))
    print()
    fights = SIM_FIGHTS * 2
    print("Battles at each map's level, {} fights each, starting at full health.".format(fights))
    print("Win rate and health left of the reference player against the two monsters and the boss;")
    print("then the boss against the level row with equipment only, the level row alone, and the")
    print("reference player three levels too early.")
    print()
    print("  map  lv   monster 1   monster 2      boss    | boss: gear only  level only  3 levels early")
    npcs = {n["id"]: n for n in tables["npc_data"]}
    worst = {"ordinary": 1.0, "boss": 1.0, "naked": 0.0, "gear": 0.0}
    for m in range(1, len(MAPS) + 1):
        lv = map_level(m)
        ref = reference_player(lv)
        boss = npcs[npc_id(m, 2)]
        rates = [win_rate(ref, npcs[npc_id(m, i)], fights, 7 + i) for i in range(3)]
        gear = win_rate(reference_player(lv, gear_only=True), boss, fights, 11)[0]
        naked = win_rate(reference_player(lv, naked=True), boss, fights, 13)[0]
        early = win_rate(reference_player(max(1, lv - 3)), boss, fights, 17)[0]
        worst["ordinary"] = min(worst["ordinary"], rates[0][0], rates[1][0])
        worst["boss"] = min(worst["boss"], rates[2][0])
        if m > 2:
            worst["naked"] = max(worst["naked"], naked)
            worst["gear"] = max(worst["gear"], gear)
        print("  {:>3} {:>3}  {:4.0%} {:3.0%}   {:4.0%} {:3.0%}   {:4.0%} {:3.0%}  |      {:4.0%}        {:4.0%}        {:4.0%}".format(
            m, lv, rates[0][0], rates[0][1], rates[1][0], rates[1][1], rates[2][0], rates[2][1], gear, naked, early))
    print()
    print("Worst win against an ordinary monster {:.1%}, against a boss {:.1%}.".format(worst["ordinary"], worst["boss"]))
    print("Best boss win from map 3 on with the level row and equipment only {:.1%}, with the level row"
          " alone {:.1%}.".format(worst["gear"], worst["naked"]))


def main(argv):
    tables = build_all()
    if "--report" in argv:
        report(tables)
        return 0
    changed = []
    for name, rows in tables.items():
        text = table_text(name, rows)
        path = os.path.join(TEXTS, name + ".csv")
        old = None
        if os.path.exists(path):
            with open(path, "rb") as f:
                old = f.read().decode("utf-8")
        if old != text:
            changed.append(name)
            if "--check" not in argv:
                with open(path, "wb") as f:
                    f.write(text.encode("utf-8"))
    if "--check" in argv:
        for name in changed:
            print("data/Texts/{}.csv differs from the generator".format(name))
        return 1 if changed else 0
    print("wrote {} tables, {} changed".format(len(tables), len(changed)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
