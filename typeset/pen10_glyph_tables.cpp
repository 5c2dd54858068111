// Generated from typeset/data/pen10_tables.tsv by: python3 tools/pen10tablegen.py typeset/data/pen10_tables.tsv typeset
// Do not edit by hand: change the data file and run the command again.
#include "typeset/pen10_tables.h"

namespace zenvok::typeset::pen10 {

static_assert(kGroupCount == 11);
static_assert(kClassCount == 21);

const char *const kGroupNames[kGroupCount] = {"be", "he", "sin", "sad", "ta", "ain", "fe", "kaf", "lam", "mim", "h"};

const char *const kClassNames[kClassCount] = {
    "alef",
    "hamza alef",
    "waw",
    "be middle",
    "ya end",
    "be end",
    "h end",
    "he",
    "dal",
    "re",
    "sin middle",
    "sin end",
    "sad",
    "ain middle",
    "fe middle",
    "fe end",
    "noon end",
    "lam middle",
    "lam end",
    "mim",
    "h middle",
};

namespace {

constexpr GroupMember kGroupMembers[] = {
    {0x0626, 0}, // be
    {0x0628, 0}, // be
    {0x062A, 0}, // be
    {0x062B, 0}, // be
    {0x0646, 0}, // be
    {0x0649, 0}, // be
    {0x064A, 0}, // be
    {0x067E, 0}, // be
    {0x06CC, 0}, // be
    {0x062C, 1}, // he
    {0x062D, 1}, // he
    {0x062E, 1}, // he
    {0x0686, 1}, // he
    {0x0633, 2}, // sin
    {0x0634, 2}, // sin
    {0x0635, 3}, // sad
    {0x0636, 3}, // sad
    {0x0637, 4}, // ta
    {0x0638, 4}, // ta
    {0x0639, 5}, // ain
    {0x063A, 5}, // ain
    {0x0641, 6}, // fe
    {0x0642, 6}, // fe
    {0x0643, 7}, // kaf
    {0x06A9, 7}, // kaf
    {0x06AF, 7}, // kaf
    {0x0644, 8}, // lam
    {0x0645, 9}, // mim
    {0x0647, 10}, // h
};

constexpr ClassMember kClassMembers[] = {
    {0x0622, 3, 0}, // alef
    {0x0627, 3, 0}, // alef
    {0x0623, 3, 1}, // hamza alef
    {0x0625, 3, 1}, // hamza alef
    {0x0624, 3, 2}, // waw
    {0x0648, 3, 2}, // waw
    {0x0626, 2, 3}, // be middle
    {0x0628, 2, 3}, // be middle
    {0x062A, 2, 3}, // be middle
    {0x062B, 2, 3}, // be middle
    {0x0646, 2, 3}, // be middle
    {0x0649, 2, 3}, // be middle
    {0x064A, 2, 3}, // be middle
    {0x067E, 2, 3}, // be middle
    {0x06CC, 2, 3}, // be middle
    {0x0626, 3, 4}, // ya end
    {0x0649, 3, 4}, // ya end
    {0x064A, 3, 4}, // ya end
    {0x06CC, 3, 4}, // ya end
    {0x0628, 3, 5}, // be end
    {0x062A, 3, 5}, // be end
    {0x062B, 3, 5}, // be end
    {0x067E, 3, 5}, // be end
    {0x0629, 3, 6}, // h end
    {0x0647, 3, 6}, // h end
    {0x062C, 2, 7}, // he
    {0x062C, 3, 7}, // he
    {0x062D, 2, 7}, // he
    {0x062D, 3, 7}, // he
    {0x062E, 2, 7}, // he
    {0x062E, 3, 7}, // he
    {0x0686, 2, 7}, // he
    {0x0686, 3, 7}, // he
    {0x062F, 3, 8}, // dal
    {0x0630, 3, 8}, // dal
    {0x0631, 3, 9}, // re
    {0x0632, 3, 9}, // re
    {0x0698, 3, 9}, // re
    {0x0633, 2, 10}, // sin middle
    {0x0634, 2, 10}, // sin middle
    {0x0633, 3, 11}, // sin end
    {0x0634, 3, 11}, // sin end
    {0x0635, 2, 12}, // sad
    {0x0635, 3, 12}, // sad
    {0x0636, 2, 12}, // sad
    {0x0636, 3, 12}, // sad
    {0x0637, 2, 12}, // sad
    {0x0637, 3, 12}, // sad
    {0x0638, 2, 12}, // sad
    {0x0638, 3, 12}, // sad
    {0x0639, 3, 12}, // sad
    {0x063A, 3, 12}, // sad
    {0x0642, 3, 12}, // sad
    {0x0639, 2, 13}, // ain middle
    {0x063A, 2, 13}, // ain middle
    {0x0641, 2, 14}, // fe middle
    {0x0642, 2, 14}, // fe middle
    {0x0643, 2, 14}, // fe middle
    {0x06A9, 2, 14}, // fe middle
    {0x06AF, 2, 14}, // fe middle
    {0x0641, 3, 15}, // fe end
    {0x0643, 3, 15}, // fe end
    {0x06A9, 3, 15}, // fe end
    {0x06AF, 3, 15}, // fe end
    {0x0646, 3, 16}, // noon end
    {0x0644, 2, 17}, // lam middle
    {0x0644, 3, 18}, // lam end
    {0x0645, 2, 19}, // mim
    {0x0645, 3, 19}, // mim
    {0x0647, 2, 20}, // h middle
};

constexpr CodeDrawing kAloneDrawings[] = {
    {0x0622, 3009, "aalef_01", true},
    {0x0627, 3009, "aalef_01", true},
    {0x0624, 3158, "awaw_01", true},
    {0x0648, 3158, "awaw_01", true},
    {0x0626, 3165, "aya_01", true},
    {0x0649, 3165, "aya_01", true},
    {0x064A, 3165, "aya_01", true},
    {0x06CC, 3165, "aya_01", true},
    {0x0628, 3020, "abe_02", true},
    {0x062A, 3020, "abe_02", true},
    {0x062B, 3020, "abe_02", true},
    {0x067E, 3020, "abe_02", true},
    {0x0629, 3055, "ah_01", true},
    {0x0647, 3055, "ah_01", true},
    {0x062C, 3061, "ahe_01", true},
    {0x062D, 3061, "ahe_01", true},
    {0x062E, 3061, "ahe_01", true},
    {0x0686, 3061, "ahe_01", true},
    {0x062F, 3030, "adal_02", true},
    {0x0630, 3030, "adal_02", true},
    {0x0631, 3122, "are_02", true},
    {0x0632, 3122, "are_02", true},
    {0x0698, 3122, "are_02", true},
    {0x0633, 3140, "asin_01", true},
    {0x0634, 3140, "asin_01", true},
    {0x0635, 3130, "asad_01", true},
    {0x0636, 3130, "asad_01", true},
    {0x0637, 3152, "ata_01", true},
    {0x0638, 3152, "ata_01", true},
    {0x0639, 3001, "aain_02", true},
    {0x063A, 3001, "aain_02", true},
    {0x0641, 3041, "afe_06", true},
    {0x0642, 3044, "aghaf_01", true},
    {0x0643, 3072, "akaf_05", true},
    {0x06A9, 3072, "akaf_05", true},
    {0x06AF, 3072, "akaf_05", true},
    {0x0644, 3081, "alam_07", true},
    {0x0645, 3085, "amim_01", true},
    {0x0646, 3102, "anoon_01", true},
    {0x000D, 4329, "enter", false},
    {0x0030, 4304, "z_zero", false},
    {0x0660, 4304, "z_zero", false},
    {0x06F0, 4304, "z_zero", false},
    {0x002E, 4304, "z_zero", false},
    {0x0031, 4276, "z_one", false},
    {0x0661, 4276, "z_one", false},
    {0x06F1, 4276, "z_one", false},
    {0x0032, 4302, "z_two", false},
    {0x0662, 4302, "z_two", false},
    {0x06F2, 4302, "z_two", false},
    {0x0033, 4301, "z_three", false},
    {0x0663, 4301, "z_three", false},
    {0x06F3, 4301, "z_three", false},
    {0x0034, 4270, "z_four", false},
    {0x0664, 4270, "z_four", false},
    {0x06F4, 4270, "z_four", false},
    {0x0035, 4269, "z_five", false},
    {0x0665, 4269, "z_five", false},
    {0x06F5, 4269, "z_five", false},
    {0x0036, 4300, "z_six", false},
    {0x0666, 4300, "z_six", false},
    {0x06F6, 4300, "z_six", false},
    {0x0037, 4299, "z_seven", false},
    {0x0667, 4299, "z_seven", false},
    {0x06F7, 4299, "z_seven", false},
    {0x0038, 4266, "z_eight", false},
    {0x0668, 4266, "z_eight", false},
    {0x06F8, 4266, "z_eight", false},
    {0x0039, 4275, "z_nine", false},
    {0x0669, 4275, "z_nine", false},
    {0x06F9, 4275, "z_nine", false},
    {0x002B, 4260, "z_add", false},
    {0x002D, 4262, "z_dash", false},
    {0x003D, 4267, "z_equal", false},
    {0x0021, 4268, "z_exclamation", false},
    {0x0621, 4271, "z_hamzeh", false},
    {0x002A, 4274, "z_multiply", false},
    {0x0029, 4277, "z_prentez_left", false},
    {0x0028, 4278, "z_prentez_right", false},
    {0x061F, 4279, "z_question", false},
    {0x003B, 4298, "z_semicolon", false},
    {0x060C, 4303, "z_virgul", false},
    {0x002C, 4303, "z_virgul", false},
    {0x003A, 4261, "z_colon", false},
};

constexpr CodeDrawing kEndDrawings[] = {
    {0x0622, 3191, "ealef_01", true},
    {0x0627, 3191, "ealef_01", true},
    {0x0624, 3325, "ewaw_01", true},
    {0x0648, 3325, "ewaw_01", true},
    {0x0626, 3330, "eya_02", true},
    {0x0649, 3330, "eya_02", true},
    {0x064A, 3330, "eya_02", true},
    {0x06CC, 3330, "eya_02", true},
    {0x0628, 3200, "ebe_01", true},
    {0x062A, 3200, "ebe_01", true},
    {0x062B, 3200, "ebe_01", true},
    {0x067E, 3200, "ebe_01", true},
    {0x0629, 3226, "eh_01", true},
    {0x0647, 3226, "eh_01", true},
    {0x062C, 3234, "ehe_01", true},
    {0x062D, 3234, "ehe_01", true},
    {0x062E, 3234, "ehe_01", true},
    {0x0686, 3234, "ehe_01", true},
    {0x062F, 3208, "edal_02", true},
    {0x0630, 3208, "edal_02", true},
    {0x0631, 3289, "ere_01", true},
    {0x0632, 3289, "ere_01", true},
    {0x0698, 3289, "ere_01", true},
    {0x0633, 3306, "esin_01", true},
    {0x0634, 3306, "esin_01", true},
    {0x0635, 3296, "esad_01", true},
    {0x0636, 3296, "esad_01", true},
    {0x0637, 3320, "eta_01", true},
    {0x0638, 3320, "eta_01", true},
    {0x0639, 3184, "eain_01", true},
    {0x063A, 3184, "eain_01", true},
    {0x0641, 3214, "efe_04", true},
    {0x0642, 3216, "eghaf_01", true},
    {0x0643, 3244, "ekaf_04", true},
    {0x06A9, 3244, "ekaf_04", true},
    {0x06AF, 3244, "ekaf_04", true},
    {0x0644, 3248, "elam_02", true},
    {0x0645, 3257, "emim_01", true},
    {0x0646, 3270, "enoon_01", true},
};

} // namespace

std::span<const GroupMember> groupMembers() { return kGroupMembers; }
std::span<const ClassMember> classMembers() { return kClassMembers; }
std::span<const CodeDrawing> aloneDrawings() { return kAloneDrawings; }
std::span<const CodeDrawing> endDrawings() { return kEndDrawings; }

const ContextCell kStartCells[kClassCount][kGroupCount] = {
    { // alef
        {3821, "sbe_alef_01", 0},
        {3927, "she_alef_2", CellPair},
        {4157, "ssin_alef_1", CellPair},
        {4097, "ssad_alef_1", CellPair},
        {4184, "sta_alef_1", CellPair},
        {3774, "sain_alef_4", CellPair},
        {3847, "sfe_alef_1", CellPair},
        {3970, "skaf_alef", CellNoAlternates},
        {4017, "slam_alef", CellNoAlternates},
        {4064, "smim_alef_1", CellPair},
        {3882, "sh_alef_1", CellPair | CellInert},
    },
    { // hamza alef
        {-1, "", 0},
        {-1, "", 0},
        {-1, "", 0},
        {-1, "", 0},
        {-1, "", 0},
        {-1, "", 0},
        {-1, "", 0},
        {-1, "", 0},
        {-1, "", 0},
        {-1, "", 0},
        {-1, "", 0},
    },
    { // waw
        {3841, "sbe_waw_01", 0},
        {3955, "she_waw_1", 0},
        {4176, "ssin_waw_1", 0},
        {4134, "ssad_waw_1", 0},
        {4213, "sta_waw_1", 0},
        {3805, "sain_waw_4", 0},
        {3870, "sfe_waw_1", 0},
        {3997, "skaf_waw_1", 0},
        {4048, "slam_waw_1", 0},
        {4086, "smim_waw_1", 0},
        {3910, "sh_waw_1", CellInert},
    },
    { // be middle
        {3825, "sbe_be_01", 0},
        {3931, "she_be_1", CellPair},
        {4162, "ssin_be_1", CellPair},
        {4103, "ssad_be_1", CellPair},
        {4205, "sta_sad_1", CellPair},
        {3778, "sain_be_4", CellPair},
        {3850, "sfe_be_1", CellPair},
        {3971, "skaf_be_1", 0},
        {4019, "slam_be_1", 0},
        {4066, "smim_be_1", CellPair},
        {3886, "sh_be_1", CellPair | CellInert},
    },
    { // ya end
        {3843, "sbe_ya_01", CellNoAlternates},
        {3959, "she_ya_1", 0},
        {4179, "ssin_ya_1", 0},
        {4140, "ssad_ya_1", 0},
        {4217, "sta_ya_1", 0},
        {3810, "sain_ya_4", 0},
        {3873, "sfe_ya_1", 0},
        {4002, "skaf_ya_1", 0},
        {4054, "slam_ya_1", 0},
        {4088, "smim_ya_1", 0},
        {3914, "sh_ya_1", CellInert},
    },
    { // be end
        {3825, "sbe_be_01", 0},
        {3931, "she_be_1", 0},
        {4162, "ssin_be_1", 0},
        {4103, "ssad_be_1", 0},
        {4205, "sta_sad_1", 0},
        {3778, "sain_be_4", 0},
        {3850, "sfe_be_1", 0},
        {3971, "skaf_be_1", 0},
        {4019, "slam_be_1", 0},
        {4066, "smim_be_1", 0},
        {3886, "sh_be_1", CellInert},
    },
    { // h end
        {3829, "sbe_h_01", 0},
        {3955, "she_waw_1", 0},
        {4162, "ssin_be_1", 0},
        {4103, "ssad_be_1", 0},
        {4213, "sta_waw_1", 0},
        {3796, "sain_sad_4", 0},
        {3863, "sfe_sad_1", 0},
        {3971, "skaf_be_1", 0},
        {4019, "slam_be_1", 0},
        {4066, "smim_be_1", 0},
        {3902, "sh_sad_1", CellInert},
    },
    { // he
        {3831, "sbe_he_01", CellNoAlternates},
        {3935, "she_he_1", 0},
        {4165, "ssin_he_1", 0},
        {4109, "ssad_he_1", 0},
        {4193, "sta_he_1", 0},
        {3780, "sain_he_1", 0},
        {3853, "sfe_he_1", 0},
        {3980, "skaf_he_1", 0},
        {4029, "slam_he_1", 0},
        {4068, "smim_he_1", 0},
        {3890, "sh_he_1", CellInert},
    },
    { // dal
        {3827, "sbe_dal_01", 0},
        {3948, "she_sad_2", CellPair},
        {4173, "ssin_sad_1", CellPair},
        {4124, "ssad_sad_1", CellPair},
        {4205, "sta_sad_1", CellPair},
        {3796, "sain_sad_4", CellPair},
        {3863, "sfe_sad_1", CellPair},
        {3988, "skaf_sad_1", 0},
        {4038, "slam_sad_1", 0},
        {4080, "smim_sad_1", CellPair},
        {3902, "sh_sad_1", CellPair | CellInert},
    },
    { // re
        {3844, "sbe_ya_02", CellNoAlternates},
        {3959, "she_ya_1", CellPair},
        {4179, "ssin_ya_1", CellPair},
        {4140, "ssad_ya_1", CellPair},
        {4217, "sta_ya_1", CellPair},
        {3810, "sain_ya_4", CellPair},
        {3873, "sfe_ya_1", CellPair},
        {4002, "skaf_ya_1", 0},
        {4054, "slam_ya_1", 0},
        {4088, "smim_ya_1", CellPair},
        {3914, "sh_ya_1", CellPair | CellInert},
    },
    { // sin middle
        {3836, "sbe_sin_01", CellNoAlternates},
        {3931, "she_be_1", 0},
        {4162, "ssin_be_1", 0},
        {4103, "ssad_be_1", 0},
        {4205, "sta_sad_1", 0},
        {3778, "sain_be_4", 0},
        {3850, "sfe_be_1", 0},
        {3971, "skaf_be_1", 0},
        {4019, "slam_be_1", 0},
        {4066, "smim_be_1", 0},
        {3886, "sh_be_1", CellInert},
    },
    { // sin end
        {3836, "sbe_sin_01", CellNoAlternates | CellPair},
        {3931, "she_be_1", CellPair},
        {4162, "ssin_be_1", 0},
        {4103, "ssad_be_1", CellPair},
        {4205, "sta_sad_1", CellPair},
        {3778, "sain_be_4", CellPair},
        {3850, "sfe_be_1", CellPair},
        {3971, "skaf_be_1", 0},
        {4019, "slam_be_1", 0},
        {4066, "smim_be_1", CellPair},
        {3886, "sh_be_1", CellPair | CellInert},
    },
    { // sad
        {3834, "sbe_sad_01", 0},
        {3948, "she_sad_2", 0},
        {4173, "ssin_sad_1", 0},
        {4124, "ssad_sad_1", 0},
        {4205, "sta_sad_1", 0},
        {3796, "sain_sad_4", 0},
        {3863, "sfe_sad_1", 0},
        {3988, "skaf_sad_1", 0},
        {4038, "slam_sad_1", 0},
        {4080, "smim_sad_1", 0},
        {3902, "sh_sad_1", CellInert},
    },
    { // ain middle
        {3834, "sbe_sad_01", 0},
        {3948, "she_sad_2", CellPair},
        {4173, "ssin_sad_1", CellPair},
        {4124, "ssad_sad_1", CellPair},
        {4205, "sta_sad_1", CellPair},
        {3796, "sain_sad_4", CellPair},
        {3863, "sfe_sad_1", CellPair},
        {3988, "skaf_sad_1", 0},
        {4038, "slam_sad_1", 0},
        {4080, "smim_sad_1", CellPair},
        {3902, "sh_sad_1", CellPair | CellInert},
    },
    { // fe middle
        {3821, "sbe_alef_01", 0},
        {3927, "she_alef_2", CellPair},
        {4157, "ssin_alef_1", CellPair},
        {4097, "ssad_alef_1", CellPair},
        {4184, "sta_alef_1", CellPair},
        {3774, "sain_alef_4", CellPair},
        {3847, "sfe_alef_1", CellPair},
        {3976, "skaf_fe_1", 0},
        {4024, "slam_fe_1", 0},
        {4064, "smim_alef_1", CellPair},
        {3882, "sh_alef_1", CellPair | CellInert},
    },
    { // fe end
        {3821, "sbe_alef_01", 0},
        {3927, "she_alef_2", CellPair},
        {4157, "ssin_alef_1", CellPair},
        {4097, "ssad_alef_1", CellPair},
        {4184, "sta_alef_1", CellPair},
        {3774, "sain_alef_4", CellPair},
        {3847, "sfe_alef_1", CellPair},
        {3976, "skaf_fe_1", 0},
        {4024, "slam_fe_1", 0},
        {4064, "smim_alef_1", CellPair},
        {3882, "sh_alef_1", CellPair | CellInert},
    },
    { // noon end
        {3821, "sbe_alef_01", 0},
        {3927, "she_alef_2", CellPair},
        {4157, "ssin_alef_1", CellPair},
        {4097, "ssad_alef_1", CellPair},
        {4184, "sta_alef_1", CellPair},
        {3774, "sain_alef_4", CellPair},
        {3847, "sfe_alef_1", CellPair},
        {3976, "skaf_fe_1", 0},
        {4024, "slam_fe_1", 0},
        {4064, "smim_alef_1", CellPair},
        {3882, "sh_alef_1", CellPair | CellInert},
    },
    { // lam middle
        {3821, "sbe_alef_01", 0},
        {3927, "she_alef_2", CellPair},
        {4157, "ssin_alef_1", CellPair},
        {4097, "ssad_alef_1", CellPair},
        {4184, "sta_alef_1", CellPair},
        {3774, "sain_alef_4", CellPair},
        {3847, "sfe_alef_1", CellPair},
        {3970, "skaf_alef", CellNoAlternates},
        {4024, "slam_fe_1", 0},
        {4064, "smim_alef_1", CellPair},
        {3882, "sh_alef_1", CellPair | CellInert},
    },
    { // lam end
        {3821, "sbe_alef_01", 0},
        {3927, "she_alef_2", CellPair},
        {4157, "ssin_alef_1", CellPair},
        {4097, "ssad_alef_1", CellPair},
        {4186, "sta_alef_3", CellPair},
        {3774, "sain_alef_4", CellPair},
        {3847, "sfe_alef_1", CellPair},
        {3970, "skaf_alef", CellNoAlternates},
        {4024, "slam_fe_1", 0},
        {4064, "smim_alef_1", CellPair},
        {3882, "sh_alef_1", CellPair | CellInert},
    },
    { // mim
        {3832, "sbe_mim_01", CellNoAlternates},
        {3943, "she_mim_1", CellPair},
        {4171, "ssin_mim_1", CellNoAlternates | CellPair},
        {4119, "ssad_mim_1", CellNoAlternates | CellPair},
        {4201, "sta_mim_1", CellPair},
        {3789, "sain_mim_2", CellPair},
        {3860, "sfe_mim_1", CellPair},
        {3984, "skaf_mim_1", 0},
        {4034, "slam_mim_1", 0},
        {4076, "smim_mim_1", CellPair},
        {3898, "sh_mim_1", CellPair | CellInert},
    },
    { // h middle
        {3844, "sbe_ya_02", 0},
        {3959, "she_ya_1", 0},
        {4179, "ssin_ya_1", 0},
        {4140, "ssad_ya_1", 0},
        {4217, "sta_ya_1", 0},
        {3810, "sain_ya_4", 0},
        {3873, "sfe_ya_1", 0},
        {4003, "skaf_ya_2", 0},
        {4054, "slam_ya_1", 0},
        {4088, "smim_ya_1", 0},
        {3914, "sh_ya_1", CellInert},
    },
};

const ContextCell kMiddleCells[kClassCount][kGroupCount] = {
    { // alef
        {3386, "mbe_alef_1", CellPair},
        {3528, "mhe_alef_1", CellPair},
        {3704, "msin_alef_1", CellPair},
        {3671, "msad_alef_1", CellPair},
        {3726, "mta_alef_1", CellPair},
        {3351, "main_alef_1", CellPair},
        {3442, "mfe_alef_1", CellPair},
        {3548, "mkaf_alef", CellNoAlternates},
        {3593, "mlam_alef", CellNoAlternates},
        {3627, "mmim_alef_1", CellPair},
        {3485, "mh_alef_1", CellPair},
    },
    { // hamza alef
        {-1, "", 0},
        {-1, "", 0},
        {-1, "", 0},
        {-1, "", 0},
        {-1, "", 0},
        {-1, "", 0},
        {-1, "", 0},
        {-1, "", 0},
        {-1, "", 0},
        {-1, "", 0},
        {-1, "", 0},
    },
    { // waw
        {3420, "mbe_waw_1", 0},
        {3544, "mhe_waw", CellNoAlternates},
        {3716, "msin_waw_1", 0},
        {4321, "msad_waw_1", 0},
        {3755, "mta_waw_1", 0},
        {3369, "main_waw_1", 0},
        {3465, "mfe_waw_1", 0},
        {3570, "mkaf_waw_1", 0},
        {3609, "mlam_waw_1", 0},
        {3650, "mmim_waw_1", 0},
        {3502, "mh_waw_1", 0},
    },
    { // be middle
        {3390, "mbe_be_1", CellPair},
        {3532, "mhe_be", CellNoAlternates | CellPair},
        {3707, "msin_be_1", CellPair},
        {3676, "msad_be_1", CellPair},
        {3747, "mta_sad_1", CellPair},
        {3353, "main_be_1", CellPair},
        {3445, "mfe_be_1", CellPair},
        {3549, "mkaf_be_1", 0},
        {3595, "mlam_be_1", 0},
        {3630, "mmim_be_1", CellPair},
        {3488, "mh_be_1", CellPair},
    },
    { // ya end
        {3423, "mbe_ya_1", 0},
        {3545, "mhe_ya", CellNoAlternates},
        {3719, "msin_ya_1", 0},
        {4326, "msad_ya_1", 0},
        {3759, "mta_ya_1", 0},
        {3371, "main_ya_1", 0},
        {3468, "mfe_ya_1", 0},
        {3573, "mkaf_ya_1", 0},
        {3611, "mlam_ya_1", 0},
        {3653, "mmim_ya_1", 0},
        {3505, "mh_ya_1", 0},
    },
    { // be end
        {3390, "mbe_be_1", 0},
        {3532, "mhe_be", CellNoAlternates},
        {3707, "msin_be_1", 0},
        {3676, "msad_be_1", 0},
        {3747, "mta_sad_1", 0},
        {3353, "main_be_1", 0},
        {3445, "mfe_be_1", 0},
        {3549, "mkaf_be_1", 0},
        {3595, "mlam_be_1", 0},
        {3630, "mmim_be_1", 0},
        {3488, "mh_be_1", 0},
    },
    { // h end
        {3390, "mbe_be_1", 0},
        {3532, "mhe_be", CellNoAlternates},
        {3707, "msin_be_1", 0},
        {3676, "msad_be_1", 0},
        {3747, "mta_sad_1", 0},
        {3353, "main_be_1", 0},
        {3445, "mfe_be_1", 0},
        {3549, "mkaf_be_1", 0},
        {3595, "mlam_be_1", 0},
        {3630, "mmim_be_1", 0},
        {3488, "mh_be_1", 0},
    },
    { // he
        {3394, "mbe_he_1", 0},
        {3533, "mhe_he", CellNoAlternates},
        {4327, "msin_he_1", 0},
        {3681, "msad_he_1", 0},
        {3735, "mta_he_1", 0},
        {3355, "main_he_1", 0},
        {3448, "mfe_he_1", 0},
        {3554, "mkaf_he_1", 0},
        {3599, "mlam_he_1", 0},
        {3633, "mmim_he_1", 0},
        {3491, "mh_he_1", 0},
    },
    { // dal
        {3410, "mbe_sad_1", CellPair},
        {3539, "mhe_sad", CellNoAlternates | CellPair},
        {3713, "msin_sad_1", CellPair},
        {4312, "msad_sad_1", CellPair},
        {3747, "mta_sad_1", CellPair},
        {3363, "main_sad_1", CellPair},
        {3458, "mfe_sad_1", CellPair},
        {3563, "mkaf_sad_1", 0},
        {3603, "mlam_sad_1", 0},
        {3643, "mmim_sad_1", CellPair},
        {3499, "mh_sad_1", CellPair},
    },
    { // re
        {3406, "mbe_re_1", CellPair},
        {3545, "mhe_ya", CellNoAlternates | CellPair},
        {3719, "msin_ya_1", CellPair},
        {4326, "msad_ya_1", CellPair},
        {3759, "mta_ya_1", CellPair},
        {3371, "main_ya_1", CellPair},
        {3468, "mfe_ya_1", CellPair},
        {3573, "mkaf_ya_1", 0},
        {3611, "mlam_ya_1", 0},
        {3653, "mmim_ya_1", CellPair},
        {3496, "mh_re_1", CellPair},
    },
    { // sin middle
        {3390, "mbe_be_1", 0},
        {3532, "mhe_be", CellNoAlternates},
        {3707, "msin_be_1", 0},
        {3676, "msad_be_1", 0},
        {3747, "mta_sad_1", 0},
        {3353, "main_be_1", 0},
        {3445, "mfe_be_1", 0},
        {3549, "mkaf_be_1", 0},
        {3595, "mlam_be_1", 0},
        {3630, "mmim_be_1", 0},
        {3488, "mh_be_1", 0},
    },
    { // sin end
        {3413, "mbe_sin_1", CellPair},
        {3532, "mhe_be", CellNoAlternates | CellPair},
        {3707, "msin_be_1", CellPair},
        {3676, "msad_be_1", CellPair},
        {3747, "mta_sad_1", CellPair},
        {3353, "main_be_1", CellPair},
        {3445, "mfe_be_1", CellPair},
        {3549, "mkaf_be_1", 0},
        {3595, "mlam_be_1", 0},
        {3630, "mmim_be_1", CellPair},
        {3488, "mh_be_1", CellPair},
    },
    { // sad
        {3410, "mbe_sad_1", 0},
        {3539, "mhe_sad", CellNoAlternates},
        {3713, "msin_sad_1", 0},
        {4312, "msad_sad_1", 0},
        {3747, "mta_sad_1", 0},
        {3363, "main_sad_1", 0},
        {3458, "mfe_sad_1", 0},
        {3563, "mkaf_sad_1", 0},
        {3603, "mlam_sad_1", 0},
        {3643, "mmim_sad_1", 0},
        {3499, "mh_sad_1", 0},
    },
    { // ain middle
        {3410, "mbe_sad_1", CellPair},
        {3539, "mhe_sad", CellNoAlternates | CellPair},
        {3713, "msin_sad_1", CellPair},
        {4312, "msad_sad_1", CellPair},
        {3747, "mta_sad_1", CellPair},
        {3363, "main_sad_1", CellPair},
        {3458, "mfe_sad_1", CellPair},
        {3563, "mkaf_sad_1", 0},
        {3603, "mlam_sad_1", 0},
        {3643, "mmim_sad_1", CellPair},
        {3499, "mh_sad_1", CellPair},
    },
    { // fe middle
        {3386, "mbe_alef_1", CellPair},
        {3528, "mhe_alef_1", CellPair},
        {3704, "msin_alef_1", CellPair},
        {3671, "msad_alef_1", CellPair},
        {3726, "mta_alef_1", CellPair},
        {3351, "main_alef_1", CellPair},
        {3442, "mfe_alef_1", CellPair},
        {3552, "mkaf_fe_1", 0},
        {3597, "mlam_fe_1", 0},
        {3627, "mmim_alef_1", CellPair},
        {3485, "mh_alef_1", CellPair},
    },
    { // fe end
        {3386, "mbe_alef_1", 0},
        {3528, "mhe_alef_1", 0},
        {3704, "msin_alef_1", 0},
        {3671, "msad_alef_1", 0},
        {3726, "mta_alef_1", 0},
        {3351, "main_alef_1", 0},
        {3442, "mfe_alef_1", 0},
        {3552, "mkaf_fe_1", 0},
        {3597, "mlam_fe_1", 0},
        {3627, "mmim_alef_1", 0},
        {3485, "mh_alef_1", 0},
    },
    { // noon end
        {3403, "mbe_noon_1", 0},
        {3528, "mhe_alef_1", 0},
        {3704, "msin_alef_1", 0},
        {3671, "msad_alef_1", 0},
        {3726, "mta_alef_1", 0},
        {3351, "main_alef_1", 0},
        {3442, "mfe_alef_1", 0},
        {3552, "mkaf_fe_1", 0},
        {3597, "mlam_fe_1", 0},
        {3627, "mmim_alef_1", 0},
        {3485, "mh_alef_1", 0},
    },
    { // lam middle
        {3386, "mbe_alef_1", CellPair},
        {3528, "mhe_alef_1", CellPair},
        {3704, "msin_alef_1", CellPair},
        {3671, "msad_alef_1", CellPair},
        {3726, "mta_alef_1", CellPair},
        {3351, "main_alef_1", CellPair},
        {3442, "mfe_alef_1", CellPair},
        {3548, "mkaf_alef", CellNoAlternates},
        {3597, "mlam_fe_1", 0},
        {3627, "mmim_alef_1", CellPair},
        {3485, "mh_alef_1", CellPair},
    },
    { // lam end
        {3386, "mbe_alef_1", CellPair},
        {3528, "mhe_alef_1", CellPair},
        {3704, "msin_alef_1", CellPair},
        {3671, "msad_alef_1", CellPair},
        {3726, "mta_alef_1", CellPair},
        {3351, "main_alef_1", CellPair},
        {3442, "mfe_alef_1", CellPair},
        {3548, "mkaf_alef", CellNoAlternates},
        {3597, "mlam_fe_1", 0},
        {3627, "mmim_alef_1", CellPair},
        {3485, "mh_alef_1", CellPair},
    },
    { // mim
        {3401, "mbe_mim_1", CellPair},
        {3538, "mhe_mim", CellNoAlternates | CellPair},
        {3710, "msin_mim_1", CellPair},
        {4307, "msad_mim_1", CellPair},
        {3743, "mta_mim_1", CellPair},
        {3361, "main_mim_1", CellPair},
        {3455, "mfe_mim_1", CellPair},
        {3557, "mkaf_mim_1", 0},
        {3601, "mlam_mim_1", 0},
        {3640, "mmim_mim_1", CellPair},
        {3494, "mh_mim_1", CellPair},
    },
    { // h middle
        {3423, "mbe_ya_1", 0},
        {3545, "mhe_ya", CellNoAlternates},
        {3719, "msin_ya_1", 0},
        {4326, "msad_ya_1", 0},
        {3759, "mta_ya_1", 0},
        {3371, "main_ya_1", 0},
        {3468, "mfe_ya_1", 0},
        {3560, "mkaf_re_1", 0},
        {3611, "mlam_ya_1", 0},
        {3653, "mmim_ya_1", 0},
        {3496, "mh_re_1", 0},
    },
};

} // namespace zenvok::typeset::pen10
