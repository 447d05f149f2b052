// The save benchmark's record (bench/save_bench.cpp builds the same one) and the formatter's
// times for it, so the benchmark can print its ratio to the framework in the same run.
using System;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public static class SaveBench
{
    static readonly DateTime Fixed = new DateTime(2024, 6, 9, 10, 30, 15, DateTimeKind.Utc);

    [InteropCase("save.player.bench")]
    static object BenchPlayer()
    {
        var player = new PlayerModel { playerName = "Player00042", country = "VN", lastLogin = Fixed, lastClaimFreeGold = Fixed };
        for (int i = 1; i <= 64; ++i)
        {
            var bike = new CarSaveData { id = i, isOwner = i % 2 == 0, adsCount = i % 3 };
            bike.listUpgradeItem.Add(new UpgradeSaveItem { name = "Speed", id = 0, level = i % 4 });
            bike.listUpgradeItem.Add(new UpgradeSaveItem { name = "Accel", id = 1, level = i % 5 });
            bike.listUpgradeItem.Add(new UpgradeSaveItem { name = "Brake", id = 2, level = i % 6 });
            bike.listUpgradeItem.Add(new UpgradeSaveItem { name = "Handling", id = 3, level = i % 7 });
            player.carDatas.listCar.Add(bike);
        }
        foreach (var list in new[] { player.wheelDatas, player.colorDatas, player.clothesDatas, player.helmetDatas })
        {
            for (int i = 1; i <= 64; ++i)
                list.Add(new CarItemSaveData { id = i, isOwner = i % 2 == 1, statusItem = (StatusItem)(i % 3) });
        }
        for (int m = 1; m <= 4; ++m)
        {
            var mode = new ModeLevelSaveData { id = m, isOwner = true };
            for (int j = 1; j <= 100; ++j)
                mode.listLevel.Add(new LevelSaveData { id = j, isOwner = true, star = j % 4, bestTime = 40f + j * 0.25f });
            player.levelSaveDatas.listMode.Add(mode);
        }
        return player;
    }

    // "<write ms> <read ms>" per save of the bench record, after a warm-up.
    public static string Time(int iterations)
    {
        var record = BenchPlayer();
        var formatter = new BinaryFormatter();
        byte[] bytes = null;
        for (int i = 0; i < 20; ++i)
        {
            var warm = new MemoryStream();
            formatter.Serialize(warm, record);
            bytes = warm.ToArray();
            formatter.Deserialize(new MemoryStream(bytes));
        }
        var clock = Stopwatch.StartNew();
        for (int i = 0; i < iterations; ++i)
        {
            var stream = new MemoryStream();
            formatter.Serialize(stream, record);
            bytes = stream.ToArray();
        }
        double write = clock.Elapsed.TotalMilliseconds / iterations;
        clock.Restart();
        for (int i = 0; i < iterations; ++i) formatter.Deserialize(new MemoryStream(bytes));
        double read = clock.Elapsed.TotalMilliseconds / iterations;
        return write.ToString("R") + " " + read.ToString("R");
    }
}
