// The game's save records as the framework declares them, and the record graphs the C++ save
// tests build the same way (tests/game/app/data/sample_records.cpp).
using System;
using System.Collections.Generic;

public enum StatusItem { Lock = 0, Owner = 1, Equiped = 2 }
public enum StatusEvent { Normal = 0, Complete = 1, Claimped = 2 }
public enum ControlType { Button = 0, Tilt = 1, TiltAutoGas = 2 }

[Serializable]
public class ItemSaveBase
{
    public int id;
    public bool isOwner;
}

[Serializable]
public class UpgradeSaveItem
{
    public string name;
    public int id;
    public int level;
}

[Serializable]
public class CarSaveData : ItemSaveBase
{
    public int adsCount;
    public List<UpgradeSaveItem> listUpgradeItem = new List<UpgradeSaveItem>();
}

[Serializable]
public class CarSaveDatas
{
    public int currentColorIndex;
    public int currentWheelIndex;
    public int currentHelmetIndex;
    public int currentCothesIndex;
    public List<CarSaveData> listCar = new List<CarSaveData>();
}

[Serializable]
public class CarItemSaveData : ItemSaveBase
{
    public int adsCount;
    public StatusItem statusItem = StatusItem.Lock;
}

[Serializable]
public class LevelSaveData : ItemSaveBase
{
    public int star;
    public float bestTime;
}

[Serializable]
public class ModeLevelSaveData : ItemSaveBase
{
    public int currentLevelIndex = 1;
    public int totalStar;
    public List<LevelSaveData> listLevel = new List<LevelSaveData>();
}

[Serializable]
public class LevelSaveDatas
{
    public List<ModeLevelSaveData> listMode = new List<ModeLevelSaveData>();
}

[Serializable]
public class EventLevelSaveData : ItemSaveBase
{
    public StatusEvent statusEvent = StatusEvent.Normal;
}

[Serializable]
public class EventLevelSaveDatas : ItemSaveBase
{
    public int currentWeek;
    public int currentLevelIndex = 1;
    public List<EventLevelSaveData> listEventLevel = new List<EventLevelSaveData>();
}

[Serializable]
public class RemoteConfig
{
    public float UpgradeScaleValue = 0.025f;
    public float DecreaseSpeed = -20f;
    public int MinRankToWin = 6;
    public bool ShowInterComplete = false;
    public float BonusRate = 0f;
    public float LevelToShowRate = 3f;
    public int LogLevelDetail = 10;
    public float TimeWaitInter = 3f;
    public float TimeWaitReward = 5f;
    public string Version = "1.0";
    public bool ShowUMP = false;
    public bool MoreGame = false;
    public int ShowRemoveAds = 50;
    public bool ShowInter = true;
    public bool UseAdmobInter = true;
    public bool UseAdmobReward = true;
    public bool UseAdmobBanner = true;
    public bool UseAdmobMrec = true;
    public bool UseAdmobInterSplash = true;
    public bool UseOpenAd = true;
    public float TimeLoadBanner = 30f;
    public float TimeLoadNative = 15f;
    public float BannerSizeScale = 1f;
    public int BannerSize = 240;
    public bool DecreaseNativeBanner = false;
    public float TimeLoadInter = 6f;
    public bool InterStartLevel = false;
    public int InterStartFromLevel = 100;
    public float DurationBetweenAds = 0f;
    public float TimeFirstInter = 1f;
    public int InterCompletedFromLevel = 1;
    public int InterCrash = 0;
    public float TimeLoadOpenAds = 5f;
    public float TimeAutoCloseAge = 10f;
    public float TimeShowCloseAge = 0.5f;
}

[Serializable]
public class UserData
{
    public int totalPlay;
    public int totalWin;
    public int totalLose;
    public float _levelPoint = 0f;
    public float _winPoint = 0.1f;
    public float _losePoint = -1f;
    public int _winStreak;
    public int _loseStreak;
}

[Serializable]
public class PlayerModel
{
    public string playerName;
    public bool canShowRate = true;
    public int coinCurrency;
    public int cashCurrency;
    public int totalstar;
    public int playerLevel = 1;
    public int currentCarIndex = 1;
    public bool chooseLang;
    public bool chooseAge;
    public int dayLogin;
    public DateTime lastLogin = DateTime.UtcNow;
    public bool canClaimDailyReward = true;
    public DateTime lastClaimFreeGold = DateTime.UtcNow;
    public int freeSpin = 1;
    public bool freeGold = true;
    public int freeGoldbyAds = 3;
    public int freeFlipImage = 1;
    public bool firstOpen = true;
    public RemoteConfig remoteConfig = new RemoteConfig();
    public bool organic;
    public string country;
    public int age;
    public ControlType controlType = ControlType.Button;
    public string plateNumberString;
    public CarSaveDatas carDatas = new CarSaveDatas();
    public List<CarItemSaveData> wheelDatas = new List<CarItemSaveData>();
    public LevelSaveDatas levelSaveDatas = new LevelSaveDatas();
    public UserData userData = new UserData();
    public List<CarItemSaveData> colorDatas = new List<CarItemSaveData>();
    public List<CarItemSaveData> clothesDatas = new List<CarItemSaveData>();
    public List<CarItemSaveData> helmetDatas = new List<CarItemSaveData>();
    public int spinCount;
    public int currentExp;
}

[Serializable]
public class EventData
{
    public DateTime lastClaimFreeTicketE = DateTime.MinValue;
    public DateTime lastClaimFreeTicketF = DateTime.MinValue;
    public int freeTicketEventE = 5;
    public int freeTicketEventF = 5;
    public DateTime timeStartEventE = new DateTime(2024, 6, 8);
    public DateTime timeEndEventE = new DateTime(2024, 6, 11);
    public DateTime timeEndEventF = new DateTime(2024, 6, 15);
    public EventLevelSaveDatas eventELevelSaveDatas = new EventLevelSaveDatas();
    public EventLevelSaveDatas eventFLevelSaveDatas = new EventLevelSaveDatas();
}

public static class SaveRecordCases
{
    static readonly DateTime LoginTime = new DateTime(2024, 6, 9, 10, 30, 15, DateTimeKind.Utc);
    static readonly DateTime FreeGoldTime = new DateTime(2024, 6, 9, 8, 0, 0, DateTimeKind.Local);

    static CarItemSaveData Item(int id, bool isOwner, int adsCount, StatusItem status)
    {
        return new CarItemSaveData { id = id, isOwner = isOwner, adsCount = adsCount, statusItem = status };
    }

    static CarSaveData Bike(int id, bool isOwner, int adsCount, int speed, int accel, int brake, int handling)
    {
        var bike = new CarSaveData { id = id, isOwner = isOwner, adsCount = adsCount };
        bike.listUpgradeItem.Add(new UpgradeSaveItem { name = "Speed", id = 0, level = speed });
        bike.listUpgradeItem.Add(new UpgradeSaveItem { name = "Accel", id = 1, level = accel });
        bike.listUpgradeItem.Add(new UpgradeSaveItem { name = "Brake", id = 2, level = brake });
        bike.listUpgradeItem.Add(new UpgradeSaveItem { name = "Handling", id = 3, level = handling });
        return bike;
    }

    static LevelSaveData Level(int id, bool isOwner, int star, float bestTime)
    {
        return new LevelSaveData { id = id, isOwner = isOwner, star = star, bestTime = bestTime };
    }

    // Every member away from its default.
    static PlayerModel FullPlayer()
    {
        var player = new PlayerModel
        {
            playerName = "Player00042", canShowRate = false, coinCurrency = 123456, cashCurrency = 789,
            totalstar = 17, playerLevel = 7, currentCarIndex = 2, chooseLang = true, chooseAge = true,
            dayLogin = 3, lastLogin = LoginTime, canClaimDailyReward = false, lastClaimFreeGold = FreeGoldTime,
            freeSpin = 0, freeGold = false, freeGoldbyAds = 1, freeFlipImage = 2, firstOpen = false,
            organic = true, country = "VN", age = 25, controlType = ControlType.TiltAutoGas,
            plateNumberString = null, spinCount = 4, currentExp = 33,
        };
        player.remoteConfig.UpgradeScaleValue = 0.03f;
        player.remoteConfig.DecreaseSpeed = -15.5f;
        player.remoteConfig.Version = "2.1";
        player.remoteConfig.ShowRemoveAds = 40;
        player.remoteConfig.BannerSize = 200;
        player.remoteConfig.ShowInter = false;
        player.carDatas.currentColorIndex = 2;
        player.carDatas.currentWheelIndex = 3;
        player.carDatas.currentHelmetIndex = 1;
        player.carDatas.currentCothesIndex = 4;
        player.carDatas.listCar.Add(Bike(1, true, 0, 3, 2, 1, 0));
        player.carDatas.listCar.Add(Bike(2, true, 2, 1, 1, 1, 1));
        player.wheelDatas.Add(Item(1, true, 0, StatusItem.Equiped));
        player.wheelDatas.Add(Item(2, true, 0, StatusItem.Owner));
        player.wheelDatas.Add(Item(3, false, 2, StatusItem.Lock));
        var easy = new ModeLevelSaveData { id = 1, isOwner = true, currentLevelIndex = 3, totalStar = 5 };
        easy.listLevel.Add(Level(1, true, 3, 61.25f));
        easy.listLevel.Add(Level(2, true, 2, 75.5f));
        easy.listLevel.Add(Level(3, true, 0, 0f));
        var normal = new ModeLevelSaveData { id = 2, isOwner = false, currentLevelIndex = 1, totalStar = 0 };
        normal.listLevel.Add(Level(1, true, 0, 0f));
        player.levelSaveDatas.listMode.Add(easy);
        player.levelSaveDatas.listMode.Add(normal);
        player.userData = new UserData
        {
            totalPlay = 12, totalWin = 7, totalLose = 5, _levelPoint = 0.7f, _winPoint = 0.1f,
            _losePoint = -1f, _winStreak = 2, _loseStreak = 0,
        };
        player.colorDatas.Add(Item(1, true, 0, StatusItem.Owner));
        player.colorDatas.Add(Item(2, true, 0, StatusItem.Equiped));
        player.clothesDatas.Add(Item(1, true, 1, StatusItem.Equiped));
        return player;
    }

    static EventData FullEvents()
    {
        var events = new EventData
        {
            lastClaimFreeTicketE = new DateTime(2024, 6, 9, 12, 0, 0, DateTimeKind.Utc),
            freeTicketEventE = 3,
        };
        events.eventELevelSaveDatas.currentWeek = 2;
        events.eventELevelSaveDatas.currentLevelIndex = 3;
        events.eventELevelSaveDatas.listEventLevel.Add(new EventLevelSaveData { id = 1, statusEvent = StatusEvent.Claimped });
        events.eventELevelSaveDatas.listEventLevel.Add(new EventLevelSaveData { id = 2, statusEvent = StatusEvent.Complete });
        events.eventELevelSaveDatas.listEventLevel.Add(new EventLevelSaveData { id = 3 });
        events.eventFLevelSaveDatas.currentWeek = 2;
        events.eventFLevelSaveDatas.listEventLevel.Add(new EventLevelSaveData { id = 1, isOwner = true });
        return events;
    }

    [InteropCase("save.player.defaults")]
    static object DefaultPlayer()
    {
        return new PlayerModel { lastLogin = LoginTime, lastClaimFreeGold = FreeGoldTime };
    }

    [InteropCase("save.player.full")]
    static object Player() { return FullPlayer(); }

    [InteropCase("save.event.defaults")]
    static object DefaultEvents() { return new EventData(); }

    [InteropCase("save.event.full")]
    static object Events() { return FullEvents(); }

    // The full player as a record that went through the game's life: lists grown beyond their
    // size and then shortened, a string shared by two members.
    [InteropCase("save.player.capacity")]
    static object PlayerWithSpareCapacity()
    {
        var player = FullPlayer();
        var wheels = new List<CarItemSaveData>(16);
        wheels.AddRange(player.wheelDatas);
        wheels.Add(Item(9, false, 0, StatusItem.Lock));
        wheels.RemoveAt(wheels.Count - 1);
        player.wheelDatas = wheels;
        var bikes = new List<CarSaveData>(player.carDatas.listCar);
        bikes.Capacity = 7;
        player.carDatas.listCar = bikes;
        player.plateNumberString = player.country;
        player.helmetDatas = new List<CarItemSaveData>(3);
        return player;
    }
}
