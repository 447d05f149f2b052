// Small graphs that exercise the codec: the C++ tests build the same graphs by hand.
using System;
using System.Collections.Generic;

public enum CodecColor { Red, Green = 5, Blue = -3 }

[Serializable]
public class CodecBase
{
    public int id;
    public bool isOwner;
    private int secret;
    public void SetSecret(int value) { secret = value; }
    public int Secret { get { return secret; } }
}

[Serializable]
public class CodecItem : CodecBase
{
    public int adsCount;
    public CodecColor color;
}

[Serializable]
public class CodecLeaf : CodecItem
{
    private float weight;
    public string label;
    public void SetWeight(float value) { weight = value; }
    public float Weight { get { return weight; } }
}

[Serializable]
public class CodecGroup : CodecBase
{
    public List<CodecLeaf> leaves = new List<CodecLeaf>();
}

[Serializable]
public class CodecDerived
{
    public CodecItem item;
    public CodecLeaf leaf;
    public CodecBase plain;
}

[Serializable]
public class CodecEnums
{
    public CodecColor first = CodecColor.Green;
    public CodecColor second = CodecColor.Blue;
    public CodecItem item;
    public CodecColor third;
}

[Serializable]
public class CodecLists
{
    public List<CodecItem> five = new List<CodecItem>();
    public List<CodecItem> emptyOne = new List<CodecItem>();
    public List<CodecItem> emptyTwo = new List<CodecItem>();
    public List<CodecLeaf> emptyLeaves = new List<CodecLeaf>();
    public List<CodecItem> four = new List<CodecItem>();
    public List<CodecItem> presized = new List<CodecItem>(10);
    public List<CodecGroup> groups = new List<CodecGroup>();
}

[Serializable]
public class CodecStrings
{
    public string same;
    public string again;
    public string other;
    public string none;
    public string[] list;
    public string empty;
    public string unicode;
    public string longText;
}

[Serializable]
public class CodecShared
{
    public CodecItem first;
    public CodecItem second;
    public List<CodecItem> list = new List<CodecItem>();
    public CodecItem third;
    public CodecItem[] array;
}

[Serializable]
public class CodecDates
{
    public DateTime unspecified = new DateTime(2024, 6, 8);
    public DateTime utc = new DateTime(2024, 6, 11, 13, 45, 30, DateTimeKind.Utc);
    public DateTime local = new DateTime(2024, 6, 15, 0, 0, 0, DateTimeKind.Local);
    public DateTime min = DateTime.MinValue;
    public DateTime max = DateTime.MaxValue;
}

[Serializable]
public class CodecNulls
{
    public string text;
    public CodecItem item;
    public List<CodecItem> list;
    public int[] numbers;
    public object anything;
    public CodecItem[] slots = new CodecItem[3];
}

[Serializable]
public class CodecNumbers
{
    public float small = 0.025f;
    public float negative = -20f;
    public float notANumber = float.NaN;
    public float negativeZero = -0.0f;
    public float largest = float.MaxValue;
    public float denormal = 1e-45f;
    public double tenth = 0.1;
    public long longMin = long.MinValue;
    public int intMin = int.MinValue;
    public bool yes = true;
    public bool no;
    public byte octet = 200;
    public sbyte signedOctet = -5;
    public short shortValue = -2;
    public ushort unsignedShort = 65535;
    public uint unsignedInt = 4000000000;
    public ulong unsignedLong = ulong.MaxValue;
    public char letter = '\u00e9';
    public TimeSpan span = TimeSpan.FromSeconds(90);
    public decimal money = 1.5m;
    public int[] ints = { 1, -1, int.MaxValue };
    public float[] floats = { 0.5f, -1f };
}

[Serializable]
public class CodecRuns
{
    public CodecItem[] one;
    public CodecItem[] two;
    public CodecItem[] most;
    public CodecItem[] full;
    public CodecItem[] beyond;
    public CodecItem[] allNull = new CodecItem[300];
}

[Serializable]
public class CodecBoxed
{
    public object number = 5;
    public object single = 2.5f;
    public object text = "boxed";
    public object[] mixed;
}

public static class CodecCases
{
    static CodecItem Item(int id, int adsCount, CodecColor color)
    {
        var item = new CodecItem();
        item.id = id;
        item.isOwner = id % 2 == 1;
        item.adsCount = adsCount;
        item.color = color;
        item.SetSecret(id * 10);
        return item;
    }

    static CodecLeaf Leaf(int id, float weight, string label)
    {
        var leaf = new CodecLeaf();
        leaf.id = id;
        leaf.color = CodecColor.Blue;
        leaf.SetWeight(weight);
        leaf.label = label;
        return leaf;
    }

    static CodecItem[] Runs(int nulls)
    {
        var items = new CodecItem[nulls + 1];
        items[nulls] = Item(nulls, 0, CodecColor.Red);
        return items;
    }

    [InteropCase("codec.derived")]
    static object Derived()
    {
        var plain = new CodecBase();
        plain.id = 7;
        plain.SetSecret(-1);
        return new CodecDerived { item = Item(1, 2, CodecColor.Green), leaf = Leaf(3, 1.5f, "leaf"), plain = plain };
    }

    [InteropCase("codec.enums")]
    static object Enums()
    {
        return new CodecEnums { item = Item(2, 0, CodecColor.Blue) };
    }

    [InteropCase("codec.lists")]
    static object Lists()
    {
        var lists = new CodecLists();
        for (int i = 1; i <= 5; ++i) lists.five.Add(Item(i, i, CodecColor.Red));
        for (int i = 1; i <= 4; ++i) lists.four.Add(Item(10 + i, 0, CodecColor.Green));
        lists.presized.Add(Item(20, 1, CodecColor.Blue));
        var group = new CodecGroup { id = 30 };
        group.leaves.Add(Leaf(31, 0.25f, "a"));
        lists.groups.Add(group);
        lists.groups.Add(new CodecGroup { id = 32 });
        return lists;
    }

    [InteropCase("codec.strings")]
    static object Strings()
    {
        var strings = new CodecStrings { same = "same", other = "other", empty = "" };
        strings.again = strings.same;
        strings.list = new[] { strings.same, "x", strings.same, null, null, strings.other };
        strings.unicode = "\u00dcn\u00efc\u00f8d\u00e9 \u2713";
        strings.longText = new string('x', 300);
        return strings;
    }

    [InteropCase("codec.shared")]
    static object Shared()
    {
        var shared = new CodecShared { first = Item(1, 0, CodecColor.Red) };
        shared.second = shared.first;
        shared.list.Add(shared.first);
        shared.list.Add(Item(2, 0, CodecColor.Red));
        shared.list.Add(shared.first);
        shared.third = Item(3, 0, CodecColor.Green);
        shared.array = new[] { shared.third, shared.third, null, shared.first };
        return shared;
    }

    [InteropCase("codec.dates")]
    static object Dates() { return new CodecDates(); }

    [InteropCase("codec.nulls")]
    static object Nulls() { return new CodecNulls(); }

    [InteropCase("codec.numbers")]
    static object Numbers() { return new CodecNumbers(); }

    [InteropCase("codec.runs")]
    static object NullRuns()
    {
        return new CodecRuns { one = Runs(1), two = Runs(2), most = Runs(255), full = Runs(256), beyond = Runs(257) };
    }

    [InteropCase("codec.boxed")]
    static object Boxed()
    {
        var boxed = new CodecBoxed();
        boxed.mixed = new object[] { 1, "a", null, Item(4, 0, CodecColor.Red), 2L, true, boxed.text };
        return boxed;
    }
}
