// Interop harness: writes and reads object graphs with the framework's binary formatter so the
// tests can compare our codec with it byte for byte. Cases are static methods marked
// [InteropCase("name")] returning the root object; add new ones in their own file.
//   mono MotoCircuit.exe write <case> <file>   serialise the case's graph into <file>
//   mono MotoCircuit.exe read <file>           deserialise <file> and print its canonical dump
//   mono MotoCircuit.exe check <case> <file>   exit 0 when <file> reads to the case's graph
//   mono MotoCircuit.exe cases                 list the case names
//   mono MotoCircuit.exe time <iterations>     the formatter's ms per write and per read of the
//                                              save benchmark's record
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[AttributeUsage(AttributeTargets.Method)]
public sealed class InteropCaseAttribute : Attribute
{
    public readonly string Name;
    public InteropCaseAttribute(string name) { Name = name; }
}

public static class Harness
{
    static Dictionary<string, MethodInfo> FindCases()
    {
        var cases = new Dictionary<string, MethodInfo>();
        foreach (var type in typeof(Harness).Assembly.GetTypes())
        {
            foreach (var method in type.GetMethods(BindingFlags.Static | BindingFlags.Public | BindingFlags.NonPublic))
            {
                var attribute = (InteropCaseAttribute)Attribute.GetCustomAttribute(method, typeof(InteropCaseAttribute));
                if (attribute != null) cases.Add(attribute.Name, method);
            }
        }
        return cases;
    }

    static object BuildCase(string name)
    {
        MethodInfo method;
        if (!FindCases().TryGetValue(name, out method)) throw new ArgumentException("unknown case " + name);
        return method.Invoke(null, null);
    }

    static object ReadFile(string path)
    {
        using (var stream = File.OpenRead(path)) return new BinaryFormatter().Deserialize(stream);
    }

    static int Run(string[] args)
    {
        string command = args.Length > 0 ? args[0] : "";
        if (command == "write" && args.Length == 3)
        {
            using (var stream = File.Create(args[2])) new BinaryFormatter().Serialize(stream, BuildCase(args[1]));
            return 0;
        }
        if (command == "read" && args.Length == 2)
        {
            Console.Write(GraphDump.Of(ReadFile(args[1])));
            return 0;
        }
        if (command == "check" && args.Length == 3)
        {
            string expected = GraphDump.Of(BuildCase(args[1]));
            string actual = GraphDump.Of(ReadFile(args[2]));
            if (expected == actual) return 0;
            Console.Write("expected:\n" + expected + "actual:\n" + actual);
            return 1;
        }
        if (command == "time" && args.Length == 2)
        {
            Console.WriteLine(SaveBench.Time(int.Parse(args[1])));
            return 0;
        }
        if (command == "cases" && args.Length == 1)
        {
            var names = new List<string>(FindCases().Keys);
            names.Sort(StringComparer.Ordinal);
            foreach (var name in names) Console.WriteLine(name);
            return 0;
        }
        Console.Error.WriteLine("usage: write <case> <file> | read <file> | check <case> <file> | cases | time <iterations>");
        return 2;
    }

    public static int Main(string[] args)
    {
        try
        {
            return Run(args);
        }
        catch (Exception error)
        {
            Console.Error.WriteLine(error);
            return 3;
        }
    }
}
